#pragma once
// The signals of the analytics service, declared by AnalyticServicesInstaller.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/i_event.h"

namespace corbelin {

// One paid ad impression, fired by the ad networks.
struct AdRevenueSignal {
  AdRevenueSignal() = default;
  explicit AdRevenueSignal(corbelin::AdsRevenueEvent adsRevenueEvent) : AdsRevenueEvent(std::move(adsRevenueEvent)) {}

  corbelin::AdsRevenueEvent AdsRevenueEvent;
};

// An event on its way to the trackers, with the user properties changed since
// the previous event (none when nothing changed).
struct EventTrackedSignal {
  std::shared_ptr<const IEvent> TrackedEvent;
  std::optional<std::map<std::string, nlohmann::json>> ChangedProps;
};

// The analytics user id changed.
struct SetUserIdSignal {
  std::string UserId;
};

}  // namespace corbelin
