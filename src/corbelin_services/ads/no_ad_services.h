#pragma once
// The ad network of a build without one: nothing is ever loaded or ready,
// banners and MREC views do nothing, and every show ends at once, inside the
// call, as "not shown": a rewarded ad runs its failure callback, an
// interstitial fires InterstitialAdDisplayedFailedSignal (with the placement
// asked for) and an app-open ad fires AppOpenFullScreenContentFailedSignal,
// so whoever waits for the end of the show goes on. It counts as started, so
// nobody waits for it to start either. No call throws: a signal the bus has
// not declared is skipped, and a callback or handler that fails is reported
// on the log console's unhandled channel, as a network's late callback
// would be.

#include <functional>
#include <memory>
#include <string>

#include "corbelin_services/ads/i_ad_load_service.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_back_fill_ads_service.h"
#include "corbelin_services/ads/i_collapsible_banner_ad.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace corbelin {

class NoAdServices final : public IAdServices,
                           public IMRECAdService,
                           public IAOAAdService,
                           public IBackFillAdsService,
                           public ICollapsibleBannerAd,
                           public IAdLoadService {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using Interfaces = platform::Contracts<IAdServices, IMRECAdService, IAOAAdService, IBackFillAdsService,
                                         ICollapsibleBannerAd, IAdLoadService>;

  // Without a bus the show calls still end at once; only the signals are
  // not fired.
  explicit NoAdServices(std::shared_ptr<platform::SignalBus> signalBus = nullptr);
  ~NoAdServices() override;

  // Main network and backfill.
  void ShowBannerAd(BannerAdsPosition, int, int) override {}
  void HideBannedAd() override {}
  void DestroyBannerAd() override {}
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string&) override { return false; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  bool IsAdsInitialized() override { return true; }
  void LoadInterstitialAd(const std::string&) override {}

  // MREC.
  void ShowMREC(AdViewPosition) override {}
  void HideMREC(AdViewPosition) override {}
  void StopMRECAutoRefresh(AdViewPosition) override {}
  void StartMRECAutoRefresh(AdViewPosition) override {}
  void LoadMREC(AdViewPosition) override {}
  bool IsMRECReady(AdViewPosition) override { return false; }
  void HideAllMREC() override {}

  // App-open.
  bool IsAOAReady() override { return false; }
  void ShowAOAAds() override;

  // Collapsible banner.
  void ShowCollapsibleBannerAd(bool, BannerAdsPosition) override {}
  void HideCollapsibleBannerAd() override {}
  void DestroyCollapsibleBannerAd() override {}

  // Loading: settings without any custom placement.
  const corbelin::AdNetworkSettings& AdNetworkSettings() const override;
  void LoadRewardAds(const std::string&) override {}

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::unique_ptr<corbelin::AdNetworkSettings> settings_;
};

}  // namespace corbelin
