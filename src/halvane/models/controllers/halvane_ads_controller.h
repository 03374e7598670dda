#pragma once
// How many interstitial and rewarded ads were shown over the app's life;
// the ad wrapper counts each one it shows. Never saves.

#include <memory>
#include <utility>

#include "halvane/models/local_datas/halvane_ads_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneAdsController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneAdsData>;

  explicit HalvaneAdsController(std::shared_ptr<HalvaneAdsData> record) : record_(std::move(record)) {}

  std::shared_ptr<HalvaneAdsData> Record() const { return record_; }

  int WatchInterstitialAds() const { return record_->WatchedInterstitialAds; }
  int WatchRewardedAds() const { return record_->WatchedRewardedAds; }
  int WatchedAdsCount() const { return WatchInterstitialAds() + WatchRewardedAds(); }
  void UpdateWatchedInterstitialAds() { record_->WatchedInterstitialAds += 1; }
  void UpdateWatchedRewardedAds() { record_->WatchedRewardedAds += 1; }

 private:
  std::shared_ptr<HalvaneAdsData> record_;
};

}  // namespace halvane
