#pragma once
// Ad services for game tests: rewarded ads ready or not, earned or failed
// at once or when the test says, and MREC shows and hides counted; the
// placements asked for are kept.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"

namespace pellucor::testing {

// Rewarded ads by placement: ready or not, and whether a shown ad earns
// the reward (at once, or when the test says).
class ScriptedAds final : public corbelin::IAdServices, public corbelin::IMRECAdService {
 public:
  void ShowBannerAd(corbelin::BannerAdsPosition, int, int) override {}
  void HideBannedAd() override {}
  void DestroyBannerAd() override {}
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void ShowInterstitialAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string&) override { return rewardedReady; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    shown.push_back(place);
    if (holdResult) {
      pendingCompleted = std::move(onCompleted);
      pendingFailed = std::move(onFailed);
      return;
    }
    Finish(earns, std::move(onCompleted), std::move(onFailed));
  }
  bool IsAdsInitialized() override { return true; }

  void ShowMREC(corbelin::AdViewPosition) override { ++mrecShows; }
  void HideMREC(corbelin::AdViewPosition) override { ++mrecHides; }
  void StopMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void StartMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void LoadMREC(corbelin::AdViewPosition) override {}
  bool IsMRECReady(corbelin::AdViewPosition) override { return true; }
  void HideAllMREC() override {}

  // Ends the ad held back by holdResult.
  void Close(bool earned) { Finish(earned, std::exchange(pendingCompleted, {}), std::exchange(pendingFailed, {})); }

  bool rewardedReady = true;
  bool earns = true;
  bool holdResult = false;
  std::vector<std::string> shown;
  int mrecShows = 0;
  int mrecHides = 0;

 private:
  static void Finish(bool earned, std::function<void()> onCompleted, std::function<void()> onFailed) {
    if (earned && onCompleted) onCompleted();
    if (!earned && onFailed) onFailed();
  }
  std::function<void()> pendingCompleted;
  std::function<void()> pendingFailed;
};

}  // namespace pellucor::testing
