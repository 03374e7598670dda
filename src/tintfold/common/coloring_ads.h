#pragma once
// The ads the coloring screens ask for: interstitials whose follow-up runs
// in the finished callback whether or not an ad was shown, and rewarded ads
// whose completion callback runs only when the reward was earned.
//
// Container: bound app-wide or per coloring scene; the scene installer binds
// AdServicesColoringAds when nothing else is bound.

#include <functional>
#include <memory>
#include <string>

#include "corbelin_services/ads/i_ad_services.h"
#include "platform/di/inject.h"

namespace tintfold {

class IColoringAds {
 public:
  virtual ~IColoringAds() = default;
  // Runs `onFinished(shown)` once: after the ad when one is shown, at once
  // otherwise. `force` asks past the pacing rules.
  virtual void ShowInterstitialAd(const std::string& place, std::function<void(bool)> onFinished,
                                  bool force = false) = 0;
  virtual void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                              std::function<void()> onFail = {}) = 0;
};

// Over the ad network itself: an interstitial is shown when one is ready and
// the follow-up runs at once (the network reports the ad's end by signals
// only); rewarded ads go to the network as they are.
class AdServicesColoringAds : public IColoringAds {
 public:
  using Inject = platform::Inject<corbelin::IAdServices>;
  explicit AdServicesColoringAds(std::shared_ptr<corbelin::IAdServices> adServices)
      : adServices_(std::move(adServices)) {}

  void ShowInterstitialAd(const std::string& place, std::function<void(bool)> onFinished, bool force) override;
  void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                      std::function<void()> onFail) override;

 private:
  std::shared_ptr<corbelin::IAdServices> adServices_;
};

}  // namespace tintfold
