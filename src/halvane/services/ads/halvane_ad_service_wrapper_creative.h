#pragma once
// The ad wrapper of the creative (video-recording) build, in which no ad
// ever shows: banner, MREC and offer calls do nothing, an interstitial
// finishes at once as if it had closed (and reports that none was shown),
// a rewarded ad rewards at once, and every ad reads as ready. Not bound in
// the standard build.

#include "halvane/services/ads/halvane_ad_service_wrapper.h"

namespace halvane {

class HalvaneAdServiceWrapperCreative : public HalvaneAdServiceWrapper {
 public:
  using HalvaneAdServiceWrapper::HalvaneAdServiceWrapper;
  using HalvaneAdServiceWrapper::ShowMREC;

  static std::shared_ptr<HalvaneAdServiceWrapperCreative> Create(platform::DiContainer& container) {
    return CreateIn<HalvaneAdServiceWrapperCreative>(container);
  }

  void ShowBannerAd(int /*width*/, int /*height*/) override {}
  void HideBannerAd() override {}
  void RewardedAdOffer(const std::string& /*place*/) override {}
  void ShowMREC(const std::type_info& /*screenType*/, corbelin::AdViewPosition /*position*/) override {}
  void HideMREC(corbelin::AdViewPosition /*position*/) override {}
  bool ShowInterstitialAd(const std::string& /*place*/, std::function<void(bool)> onShowInterstitialFinished = {},
                          bool /*force*/ = false) override {
    if (onShowInterstitialFinished) onShowInterstitialFinished(true);
    return false;
  }
  void ShowRewardedAd(const std::string& /*place*/, std::function<void()> onComplete = {},
                      std::function<void()> /*onFail*/ = {}) override {
    if (onComplete) onComplete();
  }
  bool IsRewardedAdReady(const std::string& /*place*/) override { return true; }
  bool IsInterstitialAdReady(const std::string& /*place*/) override { return true; }
};

}  // namespace halvane
