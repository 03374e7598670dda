/*
 * Decides whether an interstitial may be requested and notes when one was shown. The time sits in
 * a shared object that the ad callback writes and the next capping check reads.
 */
#include "pellucor/main/gameplay/diy/diy_interstitial_manager.h"

#include <chrono>
#include <utility>

namespace pellucor {

DIYInterstitialManager::DIYInterstitialManager(std::shared_ptr<PellucorRemoteConfig> remoteConfig,
                                               std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper)
    : remoteConfig_(std::move(remoteConfig)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      lastTimeShowInter_(std::make_shared<platform::SystemTime>(platform::SystemTime::min())) {}

bool DIYInterstitialManager::ShowInterstitialIfValid(const std::string& placement, bool force,
                                                     std::function<void(bool)> onShowCompleted) {
  const platform::SystemTime now = platform::CurrentClock().UtcNow();
  // A forced request skips the cap, yet once shown it still moves the last time and so holds back
  // later unforced ones.
  if (!force) {
    // The earliest date stands for "never shown"; it is not subtracted from,
    // which would overflow.
    const bool neverShown = *lastTimeShowInter_ == platform::SystemTime::min();
    // With a cap of 60, an ad requested 45 seconds ago refuses this one; at exactly 60 seconds the
    // request goes through.
    if (!neverShown && std::chrono::duration<double>(now - *lastTimeShowInter_).count() <
                           static_cast<double>(remoteConfig_->DIYInterstitialCappingTime)) {
      if (onShowCompleted) onShowCompleted(false);
      return false;
    }
  }
  std::shared_ptr<platform::SystemTime> last = lastTimeShowInter_;
  adServiceWrapper_->ShowInterstitialAd(
      placement,
      [last, now, onShowCompleted = std::move(onShowCompleted)](bool shown) {
        // Runs before the time is stored, so LastTimeShowInter still gives the earlier time inside
        // this callback.
        if (onShowCompleted) onShowCompleted(shown);
        if (shown) *last = now;
      },
      force);
  return true;
}

}  // namespace pellucor
