/*
 * Tops up ads along two paths that share the same test: a load is requested only where the service
 * reports the placement not ready. The timed path walks the placements of each service's settings,
 * while the signal path takes the placement from the signal. Both ask every service in
 * adLoadServices_, whichever of them showed the ad. The loop holds a raw pointer to the service,
 * so alive_ is what tells it to stop.
 */
#include "corbelin_services/ads/preload_ad_service.h"

#include <algorithm>
#include <utility>

#include "corbelin_services/configs/ad_network_settings.h"
#include "platform/core/log_console.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

// The flag is checked at the top of each turn, after the wait and before the pointer is used,
// because the service may have been destroyed meanwhile. The inner scope drops the locked pointer
// before the wait, so the loop does not keep the flag itself alive.
platform::Task<> LoadLoop(PreloadAdService* service, std::weak_ptr<bool> alive) {
  while (true) {
    {
      const std::shared_ptr<bool> stillAlive = alive.lock();
      if (!stillAlive || !*stillAlive) co_return;
    }
    service->LoadAllAds();
    const double interval = service->IntervalSeconds();
    co_await platform::Delay(interval, platform::TimeKind::Scaled);
  }
}

}  // namespace

PreloadAdService::PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                                   std::shared_ptr<AdServicesConfig> adServicesConfig,
                                   std::shared_ptr<platform::SignalSink> signalBus)
    : adLoadServices_(std::move(adLoadServices)),
      adServicesConfig_(std::move(adServicesConfig)),
      signalBus_(std::move(signalBus)) {}

PreloadAdService::~PreloadAdService() { *alive_ = false; }

void PreloadAdService::Initialize() {
  LoadLoop(this, alive_).Forget();
  rewardedCompleted_ = signalBus_->Subscribe<RewardedAdCompletedSignal>(
      [this](const RewardedAdCompletedSignal& signal) { LoadRewardAdsAfterShow(signal); });
  rewardedSkipped_ = signalBus_->Subscribe<RewardedSkippedSignal>(
      [this](const RewardedSkippedSignal& signal) { LoadRewardAdsAfterSkip(signal); });
  interstitialClosed_ = signalBus_->Subscribe<InterstitialAdClosedSignal>(
      [this](const InterstitialAdClosedSignal& signal) { LoadInterAdsAfterShow(signal); });
}

// Leaves alive_ untouched; the destructor is what clears it.
void PreloadAdService::Dispose() {
  rewardedCompleted_.Unsubscribe();
  rewardedSkipped_.Unsubscribe();
  interstitialClosed_.Unsubscribe();
}

double PreloadAdService::IntervalSeconds() const {
  // The explicit double lets the configured value be compared with the constant whatever its own
  // numeric type. A setting of 0 gives 1.0, and 30 gives 30.0.
  return std::max<double>(adServicesConfig_->IntervalLoadAds, kMinIntervalLoadAdsSeconds);
}

void PreloadAdService::LoadInterAdsAfterShow(const InterstitialAdClosedSignal& signal) {
  for (const auto& service : adLoadServices_) {
    if (!service->IsInterstitialAdReady(signal.Placement)) service->LoadInterstitialAd(signal.Placement);
  }
}

void PreloadAdService::LoadRewardAdsAfterShow(const RewardedAdCompletedSignal& signal) { LoadRewarded(signal.Placement); }

void PreloadAdService::LoadRewardAdsAfterSkip(const RewardedSkippedSignal& signal) { LoadRewarded(signal.Placement); }

// Completed and skipped shows both end here, since either way the ad is used up.
void PreloadAdService::LoadRewarded(const std::string& place) {
  for (const auto& service : adLoadServices_) {
    if (!service->IsRewardedAdReady(place)) service->LoadRewardAds(place);
  }
}

void PreloadAdService::LoadAllAds() {
  platform::LogConsole::Instance().Info("load ads interval");
  for (const auto& service : adLoadServices_) {
    // The two formats are decided separately: a service with custom interstitials but no custom
    // rewarded ids loads its named interstitials and the default rewarded ad. With a non-empty
    // map, "" is not asked for. If the map has two placements and one is ready, a single load is
    // requested.
    const auto& interstitials = service->AdNetworkSettings().CustomInterstitialAdIds();
    if (!interstitials.empty()) {
      for (const auto& [placement, id] : interstitials) {
        if (!service->IsInterstitialAdReady(placement.Name())) service->LoadInterstitialAd(placement.Name());
      }
    } else if (!service->IsInterstitialAdReady("")) {
      service->LoadInterstitialAd("");
    }
    const auto& rewarded = service->AdNetworkSettings().CustomRewardedAdIds();
    if (!rewarded.empty()) {
      for (const auto& [placement, id] : rewarded) {
        if (!service->IsRewardedAdReady(placement.Name())) service->LoadRewardAds(placement.Name());
      }
    } else if (!service->IsRewardedAdReady("")) {
      service->LoadRewardAds("");
    }
  }
}

}  // namespace corbelin
