#pragma once
// Turns the mediation network's paid-impression callbacks (banner,
// interstitial, rewarded, app-open, cross-promotion, MREC and rewarded
// interstitial) into AdsRevenueEvent: fired as AdRevenueSignal, then
// tracked. A callback without an ad-info record is ignored. Subscribes when
// constructed; created at start-up by the ad installer.

#include <memory>
#include <vector>

#include "corbelin_services/ads/i_ad_revenue_tracker.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/sdk/mediation_sdk.h"

namespace corbelin {

class ApplovinAdRevenueTracker final : public IAdRevenueTracker {
 public:
  static constexpr std::string_view kTypeName = "ApplovinAdRevenueTracker";
  using Inject = platform::Inject<IAnalyticServices, platform::SignalBus, platform::sdk::MediationSdk>;

  ApplovinAdRevenueTracker(std::shared_ptr<IAnalyticServices> analyticServices,
                           std::shared_ptr<platform::SignalBus> signalBus,
                           std::shared_ptr<platform::sdk::MediationSdk> sdk);

 private:
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const std::optional<platform::sdk::MaxAdInfo>& adInfo);

  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::vector<platform::Subscription> paid_;
};

}  // namespace corbelin
