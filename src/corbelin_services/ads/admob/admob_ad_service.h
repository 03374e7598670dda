#pragma once
// The second ad network over the mobile-ads SDK: one interstitial and one
// rewarded ad kept loaded on the default ad units (placements only name the
// signals), the plain banner and the collapsible banner. It is the backfill
// interstitial source, the collapsible banner and one of the preloader's
// load services; the ad installer does not bind it as the main IAdServices,
// so its banner and rewarded shows serve builds that do.
//
// Every SDK event becomes an ad signal; every paid impression becomes an
// AdsRevenueEvent, fired as AdRevenueSignal and tracked. The handlers of a
// full-screen ad are attached once, when it loads, and go with it when the
// next load replaces it, so one impression is reported once.
//
// A rewarded show reports the reward when it is earned
// (RewardedAdCompletedSignal) and its end when the ad closes:
// RewardedAdClosedSignal and onCompleted after the reward, or
// RewardedSkippedSignal, onFailed and RewardedAdClosedSignal without it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/ads/i_ad_load_service.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_back_fill_ads_service.h"
#include "corbelin_services/ads/i_collapsible_banner_ad.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace corbelin {

class AdMobAdService : public IAdServices,
                       public IAdLoadService,
                       public IBackFillAdsService,
                       public ICollapsibleBannerAd,
                       public platform::IInitializable {
 public:
  using Inject = platform::Inject<ThirdPartiesConfig, platform::SignalBus, IAnalyticServices,
                                  platform::sdk::MobileAdsSdk>;
  using Interfaces = platform::Contracts<IAdServices, IAdLoadService, IBackFillAdsService, ICollapsibleBannerAd,
                                         platform::IInitializable>;

  AdMobAdService(std::shared_ptr<ThirdPartiesConfig> config, std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<IAnalyticServices> analyticServices, std::shared_ptr<platform::sdk::MobileAdsSdk> sdk);
  ~AdMobAdService() override;

  void Initialize() override {}
  bool IsAdsInitialized() override { return isInitialized; }
  const corbelin::AdNetworkSettings& AdNetworkSettings() const override { return config; }

  // [SECTION] Interstitial (the place is not consulted for readiness)
  bool IsInterstitialAdReady(const std::string& place) override;
  // Loads the default unit unless a showable ad is held; every call made
  // while none is starts a load.
  void LoadInterstitialAd(const std::string& place) override;
  // Does nothing without a showable ad.
  void ShowInterstitialAd(const std::string& place) override;

  // [SECTION] Rewarded
  bool IsRewardedAdReady(const std::string& place) override;
  void LoadRewardAds(const std::string& place) override;
  // Without a showable ad, onFailed runs at once and no signal fires.
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;

  // [SECTION] Banners
  // A banner view that exists is moved and shown; the size is used only
  // when the view is made.
  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) override;
  void HideCollapsibleBannerAd() override;
  void DestroyCollapsibleBannerAd() override;

  // The paid-event handler for one format and placement.
  std::function<void(const platform::sdk::AdValue&)> TrackAdRevenue(const std::string& format,
                                                                    const std::string& placement);

  AdMobSettings config;
  bool isInitialized = true;
  std::shared_ptr<platform::sdk::BannerView> bannerView;
  std::shared_ptr<platform::sdk::InterstitialAd> interstitialAd;
  std::shared_ptr<platform::sdk::RewardedAd> rewardedAd;
  std::shared_ptr<platform::sdk::BannerView> collapsibleBannerView;
  bool isAvailableShowCollapsibleBanner = false;
  std::string collapsibleBannerGuid;

 private:
  // An ad on screen, with the handlers that report it: kept until it closes
  // (or fails to show), whatever loads in the meantime, so its close still
  // arrives.
  struct ShownAd {
    std::shared_ptr<platform::sdk::FullScreenAd> ad;
    std::vector<platform::Subscription> handlers;
  };

  void HoldInterstitial(std::shared_ptr<platform::sdk::InterstitialAd> ad);
  void HoldRewarded(std::shared_ptr<platform::sdk::RewardedAd> ad);
  // Moves the held ad and its handlers to the ads on screen.
  void MoveToShown(std::shared_ptr<platform::sdk::FullScreenAd> ad, std::vector<platform::Subscription>& handlers);
  // Forgets an ad that has left the screen and destroys it.
  void ReleaseShown(const platform::sdk::FullScreenAd* ad);
  void EndRewarded();
  template <class F>
  auto WhileAlive(F f) const;

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::sdk::MobileAdsSdk> sdk_;
  // The placement each ad is shown at, which its handlers report; made when
  // the ad is held, set when it is shown.
  std::shared_ptr<std::string> interstitialPlace_ = std::make_shared<std::string>();
  std::string rewardedPlace_;
  std::function<void()> rewardedCompleted_;
  std::function<void()> rewardedFailed_;
  bool rewardEarned_ = false;
  // The handlers of the held (not yet shown) ads.
  std::vector<platform::Subscription> interstitialHandlers_;
  std::vector<platform::Subscription> rewardedHandlers_;
  std::vector<ShownAd> shownAds_;
  std::vector<platform::Subscription> bannerHandlers_;
  std::vector<platform::Subscription> collapsibleHandlers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin
