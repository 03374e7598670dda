#pragma once
// The registry of known remote-configuration keys with their defaults as
// text, in three lists looked up in this order: ads, misc, game. Loaded from
// the resource "GameConfigs/RemoteConfigSetting":
//   {"mAdsRemoteConfigs": [{"key": k, "mapping": AdId, "defaultValue": AdId}, ...],
//    "mMiscRemoteConfigs": [...], "mGameRemoteConfigs": [...]}
// A list present in the asset replaces the constructed one; a missing list
// keeps it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/config/ad_types.h"
#include "platform/resources/config_asset.h"

namespace corbelin {

// One registry entry. `mapping` is the remote key per platform and
// `defaultValue` the default text per platform (read through Id()).
struct RemoteConfig {
  RemoteConfig() = default;
  // Both platforms get the same mapping and the same default.
  RemoteConfig(std::string remoteKey, const std::string& remoteName, const std::string& defaultText)
      : key(std::move(remoteKey)), mapping(remoteName, remoteName), defaultValue(defaultText, defaultText) {}

  std::string key;
  AdId mapping;
  AdId defaultValue;
};

void to_json(nlohmann::json& json, const RemoteConfig& value);
void from_json(const nlohmann::json& json, RemoteConfig& value);

// The keys of the ad rules.
struct RemoteConfigKey {
  static constexpr std::string_view EnableBannerAD = "enable_banner_ad";
  static constexpr std::string_view EnableInterstitialAD = "enable_interstitial_ad";
  static constexpr std::string_view EnableMrecAD = "enable_mrec_ad";
  static constexpr std::string_view EnableAoaAD = "enable_aoa_ad";
  static constexpr std::string_view EnableRewardedAD = "enable_rewarded_ad";
  static constexpr std::string_view EnableRewardedInterstitialAD = "enable_rewarded_interstitial_ad";
  static constexpr std::string_view EnableNativeAD = "enable_native_ad";
  static constexpr std::string_view EnableCollapsibleBanner = "enable_collapsible_banner";
  static constexpr std::string_view IntervalLoadAds = "interval_load_ads";
  static constexpr std::string_view MinPauseSecondToShowAoaAD = "min_pause_second_to_show_aoa_ad";
  static constexpr std::string_view AoaStartSession = "aoa_start_session";
  static constexpr std::string_view InterstitialADInterval = "interstitial_ad_interval";
  static constexpr std::string_view InterstitialADStartLevel = "interstitial_ad_start_level";
  static constexpr std::string_view InterstitialAdActivePlacements = "interstitial_ad_active_placements";
  static constexpr std::string_view DelayFirstIntersADInterval = "delay_first_inters_ad_interval";
  static constexpr std::string_view DelayFirstIntersNewSession = "delay_first_inters_new_session";
  static constexpr std::string_view ResetInterAdIntervalAfterRewardAd = "reset_inter_ad_interval_after_reward_ad";
  // One "l" in "colapsible": the remote side is configured under this key.
  static constexpr std::string_view CollapsibleBannerADInterval = "colapsible_banner_ad_interval";
  static constexpr std::string_view EnableCollapsibleBannerFallback = "enable_collapsible_banner_fallback";
};

class RemoteConfigSetting : public platform::ConfigAsset {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/RemoteConfigSetting";

  // The ads list holds the 19 ad-rule keys with their defaults, each mapped
  // to itself; misc and game start empty.
  RemoteConfigSetting();

  const std::vector<RemoteConfig>& AdsRemoteConfigs() const { return adsRemoteConfigs_; }
  const std::vector<RemoteConfig>& MiscRemoteConfigs() const { return miscRemoteConfigs_; }
  const std::vector<RemoteConfig>& GameRemoteConfigs() const { return gameRemoteConfigs_; }

  // The first entry with this key (exact match) in the ads, then the misc,
  // then the game list. None: an error on the log console naming the key,
  // and null.
  const RemoteConfig* GetRemoteConfig(std::string_view key) const;

 private:
  friend void from_json(const nlohmann::json& json, RemoteConfigSetting& value);

  std::vector<RemoteConfig> adsRemoteConfigs_;
  std::vector<RemoteConfig> miscRemoteConfigs_;
  std::vector<RemoteConfig> gameRemoteConfigs_;
};

void from_json(const nlohmann::json& json, RemoteConfigSetting& value);

}  // namespace corbelin
