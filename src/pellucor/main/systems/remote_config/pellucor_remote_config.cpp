/*
 * Copies the remote capping time into a plain field at construction, so later readers do not ask
 * the remote configuration again.
 */
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"

#include <string>
#include <utility>

namespace pellucor {

PellucorRemoteConfig::PellucorRemoteConfig(std::shared_ptr<corbelin::IRemoteConfig> remoteConfig)
    : remoteConfig_(std::move(remoteConfig)) {
  // Has to follow the initializer list, since it reads through remoteConfig_.
  InitRemoteConfigValue();
}

void PellucorRemoteConfig::InitRemoteConfigValue() {
  DIYInterstitialCappingTime = remoteConfig_->GetRemoteConfigFloatValue(std::string(DIYInterstitialCappingTimeKey),
                                                                        DefaultDIYInterstitialCappingTime);
}

}  // namespace pellucor
