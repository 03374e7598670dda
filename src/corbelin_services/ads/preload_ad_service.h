#pragma once
// Keeps interstitial and rewarded ads loaded. A loop, started at
// initialisation and run for the service's life, asks every ad-loading
// service in binding order to load each placement that is not ready: the
// placements of its custom maps, or the default placement "" when it has
// none; then it waits AdServicesConfig::IntervalLoadAds seconds of game time
// (read afresh each pass; a time scale of 0 holds it) and goes again. After
// an ad has been used (an interstitial closed, a rewarded ad completed or
// skipped) its placement is asked for again at once.

#include <memory>
#include <vector>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_load_service.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace corbelin {

class PreloadAdService : public platform::IInitializable, public platform::IDisposable {
 public:
  using Inject =
      platform::Inject<std::vector<std::shared_ptr<IAdLoadService>>, AdServicesConfig, platform::SignalSink>;
  using Interfaces = platform::Contracts<platform::IInitializable, platform::IDisposable>;

  PreloadAdService(std::vector<std::shared_ptr<IAdLoadService>> adLoadServices,
                   std::shared_ptr<AdServicesConfig> adServicesConfig, std::shared_ptr<platform::SignalSink> signalBus);
  // Ends the loop.
  ~PreloadAdService() override;

  void Initialize() override;
  // Stops the reloads after use; the loop goes on while the service lives.
  void Dispose() override;

  void LoadInterAdsAfterShow(const InterstitialAdClosedSignal& signal);
  void LoadRewardAdsAfterShow(const RewardedAdCompletedSignal& signal);
  void LoadRewardAdsAfterSkip(const RewardedSkippedSignal& signal);

  // One pass of the loop over every load service.
  void LoadAllAds();
  // The wait between passes: the configured interval, at least
  // kMinIntervalLoadAdsSeconds, so a remote value of 0 or below cannot run a
  // pass every frame.
  double IntervalSeconds() const;
  static constexpr double kMinIntervalLoadAdsSeconds = 1.0;

 private:
  void LoadRewarded(const std::string& place);

  std::vector<std::shared_ptr<IAdLoadService>> adLoadServices_;
  std::shared_ptr<AdServicesConfig> adServicesConfig_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::SignalSubscription rewardedCompleted_;
  platform::SignalSubscription rewardedSkipped_;
  platform::SignalSubscription interstitialClosed_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin
