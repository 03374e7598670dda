#pragma once
// The game's own remote values, read once when constructed (with each visit
// of the main scene); a later fetch does not change them. Until a fetch has
// succeeded, or for a key that is absent or does not read, the defaults hold.

#include <memory>
#include <string_view>

#include "corbelin_services/remote_config/i_remote_config.h"
#include "platform/di/inject.h"

namespace pellucor {

class PellucorRemoteConfig {
 public:
  using Inject = platform::Inject<corbelin::IRemoteConfig>;

  static constexpr std::string_view DIYInterstitialCappingTimeKey = "diy_interstitial_capping_time";
  static constexpr float DefaultDIYInterstitialCappingTime = 15.0F;

  explicit PellucorRemoteConfig(std::shared_ptr<corbelin::IRemoteConfig> remoteConfig);

  // Reads every value from the remote configuration.
  void InitRemoteConfigValue();

  // Least seconds between two DIY interstitials that are not forced.
  float DIYInterstitialCappingTime = DefaultDIYInterstitialCappingTime;

 private:
  std::shared_ptr<corbelin::IRemoteConfig> remoteConfig_;
};

}  // namespace pellucor
