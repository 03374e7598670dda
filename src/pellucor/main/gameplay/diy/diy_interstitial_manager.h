#pragma once
// The interstitial after a finished dish, held back while the last one that
// was shown is more recent than the remote capping time (seconds). Only a
// shown ad counts: a refused or failed one leaves the last time as it was.
//
// One instance in the main scene's container, made on first use.

#include <functional>
#include <memory>
#include <string>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "platform/di/inject.h"
#include "platform/loop/clock.h"

namespace pellucor {

class DIYInterstitialManager {
 public:
  using Inject = platform::Inject<PellucorRemoteConfig, halvane::HalvaneAdServiceWrapper>;

  DIYInterstitialManager(std::shared_ptr<PellucorRemoteConfig> remoteConfig,
                         std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper);

  // Within the capping time of the last shown ad (and not `force`): calls
  // back false at once and returns false. Otherwise asks the ad wrapper for
  // the interstitial and returns true; its callback runs `onShowCompleted`
  // and, when an ad was shown, makes the time of this request the last one.
  bool ShowInterstitialIfValid(const std::string& placement, bool force,
                               std::function<void(bool)> onShowCompleted = {});

  platform::SystemTime LastTimeShowInter() const { return *lastTimeShowInter_; }

 private:
  std::shared_ptr<PellucorRemoteConfig> remoteConfig_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  // Shared with the pending ad callback, which may outlive this manager.
  std::shared_ptr<platform::SystemTime> lastTimeShowInter_;
};

}  // namespace pellucor
