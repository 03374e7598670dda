/*
 * Keeps the ad rules in public fields and refills them from two sources: registry defaults at
 * start-up and remote values after a successful fetch. Both paths run through Assign, which fixes
 * the key and type of each field, while the caller's lambda decides where a value comes from.
 * Initialize has to run before the fields reflect the registry, and Dispose ends the refresh.
 * MiscConfig listens to the same signal but just records that a fetch succeeded.
 */
#include "corbelin_services/configs/ad_services_config.h"

#include <utility>

#include "corbelin_services/remote_config/remote_config_helpers.h"

namespace corbelin {

AdServicesConfig::AdServicesConfig(std::shared_ptr<platform::SignalSink> signalBus,
                                   std::shared_ptr<IRemoteConfig> remoteConfig,
                                   std::shared_ptr<RemoteConfigSetting> remoteConfigSetting)
    : signalBus_(std::move(signalBus)),
      remoteConfig_(std::move(remoteConfig)),
      remoteConfigSetting_(std::move(remoteConfigSetting)) {}

void AdServicesConfig::Initialize() {
  // The handler captures a bare this, so it must not fire once the object is gone; keeping the
  // subscription in fetched_ lets Dispose end it.
  fetched_ = signalBus_->Subscribe<RemoteConfigFetchedSucceededSignal>([this] { OnRemoteConfigFetchedSucceeded(); });
  InitDefaultValue();
}

void AdServicesConfig::Dispose() { fetched_.Unsubscribe(); }

std::vector<std::string> AdServicesConfig::SplitPlacements(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      // After a trailing comma start equals text.size(), where substr returns an empty string
      // instead of throwing: "a," finds the comma at 1, sets start to 2 and yields {"a", ""}.
      // Spaces are kept, so "a, b" yields "a" and " b".
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// The second argument passed to read is a type tag: bool{} selects the bool reader, and its false
// is not a fallback. A new setting needs a line here to be covered by both defaults and fetches.
template <class Reader>
void AdServicesConfig::Assign(Reader&& read) {
  using K = RemoteConfigKey;
  EnableBannerAd = read(K::EnableBannerAD, bool{});
  EnableInterstitialAd = read(K::EnableInterstitialAD, bool{});
  EnableMRECAd = read(K::EnableMrecAD, bool{});
  EnableAOAAd = read(K::EnableAoaAD, bool{});
  EnableRewardedAd = read(K::EnableRewardedAD, bool{});
  EnableRewardedInterstitialAd = read(K::EnableRewardedInterstitialAD, bool{});
  EnableNativeAd = read(K::EnableNativeAD, bool{});
  EnableCollapsibleBanner = read(K::EnableCollapsibleBanner, bool{});
  IntervalLoadAds = read(K::IntervalLoadAds, int{});
  MinPauseSecondToShowAoaAd = read(K::MinPauseSecondToShowAoaAD, int{});
  AOAStartSession = read(K::AoaStartSession, int{});
  InterstitialAdInterval = read(K::InterstitialADInterval, int{});
  InterstitialAdStartLevel = read(K::InterstitialADStartLevel, int{});
  // The vector is replaced on each run, which invalidates iterators taken before a fetch.
  InterstitialAdActivePlacements = SplitPlacements(read(K::InterstitialAdActivePlacements, std::string{}));
  DelayFirstInterstitialAdInterval = read(K::DelayFirstIntersADInterval, int{});
  DelayFirstInterNewSession = read(K::DelayFirstIntersNewSession, int{});
  ResetInterAdIntervalAfterRewardAd = read(K::ResetInterAdIntervalAfterRewardAd, bool{});
  CollapsibleBannerADInterval = read(K::CollapsibleBannerADInterval, int{});
  EnableCollapsibleBannerFallback = read(K::EnableCollapsibleBannerFallback, bool{});
}

void AdServicesConfig::InitDefaultValue() {
  const RemoteConfigSetting& setting = *remoteConfigSetting_;
  Assign([&setting]<class T>(std::string_view key, T) -> T {
    if constexpr (std::is_same_v<T, bool>) {
      return RemoteConfigHelpers::GetBoolDefaultValue(setting, key);
    } else if constexpr (std::is_same_v<T, int>) {
      return RemoteConfigHelpers::GetIntDefaultValue(setting, key);
    } else {
      return RemoteConfigHelpers::GetStringDefaultValue(setting, key);
    }
  });
}

// Rewrites every field that Assign lists, so a value set by hand on the shared instance lasts
// until the next successful fetch.
void AdServicesConfig::OnRemoteConfigFetchedSucceeded() {
  const RemoteConfigSetting& setting = *remoteConfigSetting_;
  IRemoteConfig& remote = *remoteConfig_;
  Assign([&setting, &remote]<class T>(std::string_view key, T) -> T {
    if constexpr (std::is_same_v<T, bool>) {
      return RemoteConfigHelpers::GetBoolRemoteValue(remote, setting, key);
    } else if constexpr (std::is_same_v<T, int>) {
      return RemoteConfigHelpers::GetIntRemoteValue(remote, setting, key);
    } else {
      return RemoteConfigHelpers::GetStringRemoteValue(remote, setting, key);
    }
  });
}

MiscConfig::MiscConfig(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<IRemoteConfig> remoteConfig,
                       std::shared_ptr<RemoteConfigSetting> remoteConfigSetting)
    : signalBus_(std::move(signalBus)),
      remoteConfig_(std::move(remoteConfig)),
      remoteConfigSetting_(std::move(remoteConfigSetting)) {}

// Nothing in this class clears IsFetchSucceeded, so a later failed fetch does not undo an earlier
// success.
void MiscConfig::Initialize() {
  fetched_ = signalBus_->Subscribe<RemoteConfigFetchedSucceededSignal>([this] { OnFetchRemoteConfig(); });
}

}  // namespace corbelin
