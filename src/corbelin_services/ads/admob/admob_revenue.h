#pragma once
// The revenue event of one paid impression of the mobile-ads network. The
// network reports micros of its account currency; the event carries
// currency units in that currency (US dollars when the network names none).

#include <memory>
#include <string>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "platform/sdk/mobile_ads_types.h"

namespace corbelin {

// The source id of the mobile-ads network's revenue reports.
inline constexpr const char* kAdMobRevenueSource = "admob_sdk";

std::shared_ptr<AdsRevenueEvent> AdMobRevenueEvent(const platform::sdk::AdValue& adValue, const std::string& adFormat,
                                                   const std::string& placement);

}  // namespace corbelin
