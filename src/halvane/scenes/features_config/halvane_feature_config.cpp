/*
 * Requests eight remote booleans and stores each answer in its own switch, which keeps the header
 * default until that answer arrives.
 */
#include "halvane/scenes/features_config/halvane_feature_config.h"

#include <string>
#include <utility>

namespace halvane {

HalvaneFeatureConfig::HalvaneFeatureConfig(std::shared_ptr<corbelin::IRemoteConfig> remoteConfig)
    : remoteConfig_(std::move(remoteConfig)) {}

void HalvaneFeatureConfig::Initialize() {
  const std::weak_ptr<bool> alive = alive_;
  // Used only inside this call, so capturing by reference holds; the inner callback copies what it
  // needs because it may run later.
  auto ask = [&](const char* key, bool HalvaneFeatureConfig::*member) {
    remoteConfig_->GetRemoteConfigBoolValueAsync(
        key,
        [this, alive, member](bool value) {
          // A late answer finds the weak reference expired and leaves the destroyed object alone.
          if (alive.lock()) this->*member = value;
        },
        true);
  };
  ask("IsDailyRewardEnable", &HalvaneFeatureConfig::IsDailyRewardEnable);
  ask("IsLeaderboardEnable", &HalvaneFeatureConfig::IsLeaderboardEnable);
  ask("IsLuckySpinEnable", &HalvaneFeatureConfig::IsLuckySpinEnable);
  ask("IsChestRoomEnable", &HalvaneFeatureConfig::IsChestRoomEnable);
  ask("IsSuggestionEnable", &HalvaneFeatureConfig::IsSuggestionEnable);
  ask("IsBuildingEnable", &HalvaneFeatureConfig::IsBuildingEnable);
  ask("IsVFXEnable", &HalvaneFeatureConfig::IsVFXEnable);
  ask("IsSFXEnable", &HalvaneFeatureConfig::IsSFXEnable);
}

}  // namespace halvane
