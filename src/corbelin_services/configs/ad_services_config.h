#pragma once
// The ad rules the ad policy and the preloader apply: enable flags per
// format, intervals (whole seconds), the interstitial start level, the active
// interstitial placements and the app-open timings. Each value starts at
// the registry default of its remote key (RemoteConfigSetting) and takes the
// remote value after every successful fetch (RemoteConfigFetchedSucceededSignal);
// readers read the current values each time and never cache them. Bound as
// one shared instance by AdServiceInstaller.

#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/configs/remote_config_setting.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace corbelin {

class AdServicesConfig : public platform::IInitializable, public platform::IDisposable {
 public:
  using Inject = platform::Inject<platform::SignalSink, IRemoteConfig, RemoteConfigSetting>;
  using Interfaces = platform::Contracts<platform::IInitializable, platform::IDisposable>;

  AdServicesConfig(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
                   std::shared_ptr<RemoteConfigSetting> remoteConfigSetting);

  // Subscribes to the fetch signal, then sets the defaults.
  void Initialize() override;
  void InitDefaultValue();
  void OnRemoteConfigFetchedSucceeded();
  void Dispose() override;

  bool EnableBannerAd = true;
  bool EnableInterstitialAd = true;
  bool EnableMRECAd = true;
  bool EnableAOAAd = true;
  bool EnableRewardedAd = true;
  bool EnableRewardedInterstitialAd = true;
  bool EnableNativeAd = true;
  bool EnableCollapsibleBanner = false;
  // Seconds between two passes of the preloader.
  int IntervalLoadAds = 5;
  // Seconds away from the app before an app-open ad may show on return.
  int MinPauseSecondToShowAoaAd = 0;
  // App runs before the first-open app-open ad.
  int AOAStartSession = 2;
  int InterstitialAdInterval = 15;
  int InterstitialAdStartLevel = 1;
  // The remote text split at every ",", empty entries kept: the default ""
  // gives one empty entry (the default placement).
  std::vector<std::string> InterstitialAdActivePlacements{std::string()};
  int DelayFirstInterstitialAdInterval = 0;
  int DelayFirstInterNewSession = 0;
  bool ResetInterAdIntervalAfterRewardAd = true;
  int CollapsibleBannerADInterval = 0;
  bool EnableCollapsibleBannerFallback = false;

  // "a,,b" -> {"a", "", "b"}; "" -> {""}.
  static std::vector<std::string> SplitPlacements(const std::string& text);

 private:
  // Sets every value from `read` (defaults or remote values), in order.
  template <class Reader>
  void Assign(Reader&& read);

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<IRemoteConfig> remoteConfig_;
  std::shared_ptr<RemoteConfigSetting> remoteConfigSetting_;
  platform::SignalSubscription fetched_;
};

// The companion holder of the non-ad remote values: whether a fetch has
// succeeded in this run.
class MiscConfig : public platform::IInitializable, public platform::IDisposable {
 public:
  using Inject = platform::Inject<platform::SignalSink, IRemoteConfig, RemoteConfigSetting>;
  using Interfaces = platform::Contracts<platform::IInitializable, platform::IDisposable>;

  MiscConfig(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
             std::shared_ptr<RemoteConfigSetting> remoteConfigSetting);

  void Initialize() override;
  // Nothing to set yet; nothing calls it.
  void InitDefaultValue() {}
  void OnFetchRemoteConfig() { IsFetchSucceeded = true; }
  void Dispose() override { fetched_.Unsubscribe(); }

  bool IsFetchSucceeded = false;

 private:
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<IRemoteConfig> remoteConfig_;
  std::shared_ptr<RemoteConfigSetting> remoteConfigSetting_;
  platform::SignalSubscription fetched_;
};

}  // namespace corbelin
