/*
 * Routes seven paid-impression events of the mediation SDK into one handler, which builds one
 * AdsRevenueEvent per callback and hands it to the signal bus and then to analytics. The
 * subscriptions are kept in paid_, as long as the tracker itself.
 */
#include "corbelin_services/ads/applovin/applovin_ad_revenue_tracker.h"

#include <utility>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/analytic_signals.h"

namespace corbelin {

ApplovinAdRevenueTracker::ApplovinAdRevenueTracker(std::shared_ptr<IAnalyticServices> analyticServices,
                                                   std::shared_ptr<platform::SignalBus> signalBus,
                                                   std::shared_ptr<platform::sdk::MediationSdk> sdk)
    : analyticServices_(std::move(analyticServices)), signalBus_(std::move(signalBus)) {
  auto handler = [this](const std::string& adUnitId, const std::optional<platform::sdk::MaxAdInfo>& adInfo) {
    OnAdRevenuePaidEvent(adUnitId, adInfo);
  };
  // The braced list of pointers requires all these events to share one type; an event with another
  // callback signature needs its own Subscribe call.
  for (const auto* paid : {&sdk->OnBannerAdRevenuePaidEvent, &sdk->OnInterstitialAdRevenuePaidEvent,
                           &sdk->OnRewardedAdRevenuePaidEvent, &sdk->OnAppOpenAdRevenuePaidEvent,
                           &sdk->OnCrossPromoAdRevenuePaidEvent, &sdk->OnMRecAdRevenuePaidEvent,
                           &sdk->OnRewardedInterstitialAdRevenuePaidEvent}) {
    paid_.push_back(paid->Subscribe(handler));
  }
}

void ApplovinAdRevenueTracker::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                    const std::optional<platform::sdk::MaxAdInfo>& adInfo) {
  if (!adInfo) return;
  auto event = std::make_shared<AdsRevenueEvent>();
  event->AdsRevenueSourceId = "applovin_max_sdk";
  event->AdNetwork = adInfo->NetworkName;
  event->AdUnit = adUnitId;
  event->AdFormat = adInfo->AdFormat;
  event->Placement = adInfo->Placement;
  event->Currency = "USD";
  // Taken as reported, without the division by a million that the AdMob micros need.
  event->Revenue = adInfo->Revenue;
  signalBus_->Fire(AdRevenueSignal(*event));
  // Analytics may be absent; the signal bus is used without a check and must be there.
  if (analyticServices_) analyticServices_->Track(event);
}

}  // namespace corbelin
