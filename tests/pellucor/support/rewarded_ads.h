#pragma once
// Ad services for game tests that only offer rewarded ads: ready or not, and
// earned or failed at once when shown; the placements asked for are kept.

#include <functional>
#include <string>
#include <vector>

#include "corbelin_services/ads/i_ad_services.h"

namespace pellucor::testing {

class RewardedAds final : public corbelin::IAdServices {
 public:
  void ShowBannerAd(corbelin::BannerAdsPosition, int, int) override {}
  void HideBannedAd() override {}
  void DestroyBannerAd() override {}
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void ShowInterstitialAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string&) override { return ready; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    shown.push_back(place);
    if (earns && onCompleted) onCompleted();
    if (!earns && onFailed) onFailed();
  }
  bool IsAdsInitialized() override { return true; }

  bool ready = true;
  bool earns = true;
  std::vector<std::string> shown;
};

}  // namespace pellucor::testing
