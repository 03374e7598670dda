#pragma once
// One paid ad impression, as the ad networks report it.

#include <string>
#include <string_view>

#include "corbelin_services/analytics/i_event.h"

namespace corbelin {

class AdsRevenueEvent : public Event<AdsRevenueEvent> {
 public:
  static constexpr std::string_view kTypeName = "AdsRevenueEvent";

  EventFields Fields() const override;

  // The id of the SDK that reported the impression.
  std::string AdsRevenueSourceId;
  // The network that served the ad.
  std::string AdNetwork;
  // The ad-unit id (may be empty).
  std::string AdUnit;
  std::string AdFormat;
  std::string Placement;
  std::string Currency;
  // In currency units.
  double Revenue = 0.0;
};

}  // namespace corbelin
