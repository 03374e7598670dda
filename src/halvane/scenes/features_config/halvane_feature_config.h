#pragma once
// The template's feature switches: each starts on and takes the remote
// boolean of the same name once the first fetch of remote values has
// succeeded (a missing key leaves it on). Until then, or when no fetch ever
// succeeds, every switch reads true.

#include <memory>

#include "corbelin_services/remote_config/i_remote_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"

namespace halvane {

class HalvaneFeatureConfig : public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<platform::IInitializable>;
  using Inject = platform::Inject<corbelin::IRemoteConfig>;

  explicit HalvaneFeatureConfig(std::shared_ptr<corbelin::IRemoteConfig> remoteConfig);

  bool IsDailyRewardEnable = true;
  bool IsLeaderboardEnable = true;
  bool IsLuckySpinEnable = true;
  bool IsChestRoomEnable = true;
  bool IsSuggestionEnable = true;
  bool IsBuildingEnable = true;
  bool IsVFXEnable = true;
  bool IsSFXEnable = true;

  // Asks the remote configuration for each switch, in the order above.
  void Initialize() override;

 private:
  std::shared_ptr<corbelin::IRemoteConfig> remoteConfig_;
  // Pending remote answers skip a feature config that is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace halvane
