/*
 * Builds the built-in ad entries, fills the registry from JSON and finds an entry by its key. The
 * constructor puts the ad defaults in place first, so loading only overwrites the lists that the
 * JSON names. Lookups hand out pointers into those lists, so a pointer must not be kept past the
 * setting's lifetime or across a reload.
 */
#include "corbelin_services/configs/remote_config_setting.h"

#include <iterator>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"
#include "platform/json/json_members.h"

namespace corbelin {
namespace {

std::vector<RemoteConfig> DefaultAdsRemoteConfigs() {
  using K = RemoteConfigKey;
  // Numbers and flags stay as text here and are parsed only when read: "15" becomes the int 15 in
  // RemoteConfigHelpers.
  const std::pair<std::string_view, const char*> entries[] = {
      {K::EnableBannerAD, "true"},
      {K::EnableInterstitialAD, "true"},
      {K::EnableMrecAD, "true"},
      {K::EnableAoaAD, "true"},
      {K::EnableRewardedAD, "true"},
      {K::EnableRewardedInterstitialAD, "true"},
      {K::EnableNativeAD, "true"},
      {K::EnableCollapsibleBanner, "false"},
      {K::IntervalLoadAds, "5"},
      {K::MinPauseSecondToShowAoaAD, "0"},
      {K::AoaStartSession, "2"},
      {K::InterstitialADInterval, "15"},
      {K::InterstitialADStartLevel, "1"},
      {K::InterstitialAdActivePlacements, ""},
      {K::DelayFirstIntersADInterval, "0"},
      {K::DelayFirstIntersNewSession, "0"},
      {K::ResetInterAdIntervalAfterRewardAd, "true"},
      {K::CollapsibleBannerADInterval, "0"},
      {K::EnableCollapsibleBannerFallback, "false"},
  };
  std::vector<RemoteConfig> configs;
  configs.reserve(std::size(entries));
  for (const auto& [key, value] : entries) configs.emplace_back(std::string(key), std::string(key), value);
  return configs;
}

// Scans in list order, so with duplicate keys the first one wins. The result points into `configs`
// and dangles once that vector is changed.
const RemoteConfig* FindIn(const std::vector<RemoteConfig>& configs, std::string_view key) {
  for (const RemoteConfig& config : configs) {
    if (config.key == key) return &config;
  }
  return nullptr;
}

}  // namespace

void to_json(nlohmann::json& json, const RemoteConfig& value) {
  json = {{"key", value.key}, {"mapping", value.mapping}, {"defaultValue", value.defaultValue}};
}

void from_json(const nlohmann::json& json, RemoteConfig& value) {
  platform::RequireObject(json, "a remote config entry");
  platform::ReadIfPresent(json, "key", value.key);
  platform::ReadIfPresent(json, "mapping", value.mapping);
  platform::ReadIfPresent(json, "defaultValue", value.defaultValue);
}

RemoteConfigSetting::RemoteConfigSetting() : adsRemoteConfigs_(DefaultAdsRemoteConfigs()) {}

const RemoteConfig* RemoteConfigSetting::GetRemoteConfig(std::string_view key) const {
  // The order in the braces sets the priority: a key present in both ads and game is answered from
  // ads. Pointers are used so that the lists are not copied.
  for (const auto* list : {&adsRemoteConfigs_, &miscRemoteConfigs_, &gameRemoteConfigs_}) {
    if (const RemoteConfig* found = FindIn(*list, key)) return found;
  }
  platform::LogConsole::Instance().Error("RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: " +
                                         std::string(key));
  return nullptr;
}

void from_json(const nlohmann::json& json, RemoteConfigSetting& value) {
  platform::RequireObject(json, "RemoteConfigSetting");
  // The whole list is replaced, not merged by key: an asset whose ads list holds one built-in key
  // drops the other 18 from it.
  platform::ReadIfPresent(json, "mAdsRemoteConfigs", value.adsRemoteConfigs_);
  platform::ReadIfPresent(json, "mMiscRemoteConfigs", value.miscRemoteConfigs_);
  platform::ReadIfPresent(json, "mGameRemoteConfigs", value.gameRemoteConfigs_);
}

}  // namespace corbelin
