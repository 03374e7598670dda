/*
 * Passes ad requests on to an ad service that may be null; a null one counts as no ad, and the
 * caller still gets its callback.
 */
#include "tintfold/common/coloring_ads.h"

#include <utility>

namespace tintfold {

void AdServicesColoringAds::ShowInterstitialAd(const std::string& place, std::function<void(bool)> onFinished,
                                               bool /*force*/) {
  // Tested left to right, so `place` is only asked about once the service is known to exist and be
  // initialised.
  const bool shown = adServices_ && adServices_->IsAdsInitialized() && adServices_->IsInterstitialAdReady(place);
  if (shown) adServices_->ShowInterstitialAd(place);
  if (onFinished) onFinished(shown);
}

void AdServicesColoringAds::ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                           std::function<void()> onFail) {
  if (!adServices_) {
    if (onFail) onFail();
    return;
  }
  adServices_->ShowRewardedAd(place, std::move(onComplete), std::move(onFail));
}

}  // namespace tintfold
