#pragma once
// The main ad service over the ad-mediation SDK: the banner, MREC views by
// anchor, interstitial, rewarded and app-open ads, with placement names
// mapped to the network's ad units from AppLovinSettings. Every SDK callback
// it subscribes becomes an ad signal (the table in the .cpp file).
//
// Placements: "" is the default placement, which uses the format's default
// ad unit; any other name has an ad unit only when the format's custom map
// names it (no fallback to the default). A placement without an ad unit
// does nothing and is never ready.
//
// Start-up (Initialize) passes the switches and the SDK key to the SDK,
// starts it, waits (a frame at a time) until it reports itself started,
// then subscribes the format callbacks, creates the MREC views, loads the
// default interstitial and rewarded ads and, when an app-open ad unit is
// set, subscribes the app-open callbacks and loads the first app-open ad.
// Until then IsAdsInitialized() is false.
//
// Showing a full-screen ad that fails to display is reported
// (InterstitialAdDisplayedFailedSignal, RewardedAdShowFailedSignal with the
// rewarded failure callback), so whoever waits for its end goes on.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/config/ad_types.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/ads/ad_info.h"
#include "corbelin_services/ads/i_ad_load_service.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "corbelin_services/configs/ad_network_settings.h"
#include "corbelin_services/configs/banner_size.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/sdk/mediation_sdk.h"

namespace corbelin {

class AppLovinAdsWrapper : public IAdServices,
                           public IMRECAdService,
                           public IAdLoadService,
                           public IAOAAdService,
                           public platform::IInitializable,
                           public platform::IDisposable {
 public:
  using Inject = platform::Inject<ILogService, platform::SignalBus, ThirdPartiesConfig, platform::sdk::MediationSdk>;
  using Interfaces = platform::Contracts<IAdServices, IMRECAdService, IAdLoadService, IAOAAdService,
                                         platform::IInitializable, platform::IDisposable>;

  AppLovinAdsWrapper(std::shared_ptr<ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus,
                     std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig,
                     std::shared_ptr<platform::sdk::MediationSdk> sdk);
  ~AppLovinAdsWrapper() override;

  // [SECTION] IAdServices
  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  bool IsInterstitialAdReady(const std::string& place) override;
  // Shows without asking the SDK for readiness first.
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string& place) override;
  // A placement without an ad unit runs onFailed at once. Callbacks still
  // waiting for an earlier rewarded ad are replaced; that earlier caller's
  // onFailed runs first, so no caller is left waiting.
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  bool IsAdsInitialized() override { return isInit; }

  // [SECTION] IMRECAdService (a position without an MREC ad unit does nothing)
  void ShowMREC(AdViewPosition position) override { InternalShowMREC(position); }
  void HideMREC(AdViewPosition position) override;
  void StopMRECAutoRefresh(AdViewPosition position) override;
  void StartMRECAutoRefresh(AdViewPosition position) override;
  void LoadMREC(AdViewPosition position) override;
  bool IsMRECReady(AdViewPosition position) override;
  void HideAllMREC() override;

  // [SECTION] IAdLoadService
  const corbelin::AdNetworkSettings& AdNetworkSettings() const override { return AppLovinSetting; }
  void LoadRewardAds(const std::string& place) override;
  void LoadInterstitialAd(const std::string& place) override;

  // [SECTION] IAOAAdService
  bool IsAOAReady() override;
  // Shows, and asks at once for the next one.
  void ShowAOAAds() override;

  // [SECTION] Life cycle
  void Initialize() override;
  // Unsubscribes what start-up subscribed, format by format.
  void Dispose() override;

  // The network's anchors of the game's banner and MREC positions. Values
  // outside the enumerations map to the centre (banner) and to the bottom
  // centre (MREC).
  static platform::sdk::MaxAdViewPosition ConvertToBannerAdPosition(BannerAdsPosition position);
  static platform::sdk::MaxAdViewPosition ConvertAdViewPosition(AdViewPosition position);
  // The network-neutral form of the SDK's ad info.
  static AdInfo ConvertAdInfo(const platform::sdk::MaxAdInfo& adInfo);

  // The completion and failure callbacks of the rewarded ad now showing.
  std::function<void()> RewardedAdCompletedOneTimeAction;
  std::function<void()> RewardedAdFailed;
  bool IsShowingAOAAd = false;

 protected:
  // The ad unit of a custom placement: the map's id when it holds the
  // placement with a non-empty id, else "".
  virtual std::string FindIdForPlacement(const Dictionary_AdPlacement_AdId& map, const AdPlacement& placement);
  virtual void InternalShowMREC(AdViewPosition position);
  virtual void InternalCreateBanner(const std::string& id, BannerAdsPosition position, const BannerSize& size);
  virtual void InternalLoadInterstitialAd(const AdPlacement& placement);
  virtual void InternalLoadRewarded(const AdPlacement& placement);

  AppLovinSettings AppLovinSetting;
  AdPlacement currentShowingInterstitial;
  AdPlacement currentShowingRewarded;
  std::unordered_map<AdPlacement, bool> rewardedCompleted;
  std::vector<std::string> idMRecCreating;
  std::unordered_map<std::string, bool> idToMRecLoaded;
  std::unordered_map<AdPlacement, std::pair<BannerAdsPosition, BannerSize>> placementToBanner;
  bool isInit = false;

 private:
  friend class AppLovinStartUp;
  enum class Format { Banner, Interstitial, Rewarded };
  std::string IdFor(Format format, const std::string& place);
  std::string MRecIdFor(AdViewPosition position) const;
  void InternalShowBanner(const AdPlacement& placement, BannerAdsPosition position, const BannerSize& size);
  void FinishStartUp();
  void SetUpBanner();
  void SetUpMRec();
  void SetUpInterstitial();
  void SetUpRewarded();
  void SetUpAppOpen();
  void OnRewardedHidden();
  void RunRewardedFailure();
  template <class Signal>
  void Fire(const std::string& placement);
  template <class Signal>
  void FireFailed(const std::string& placement, const std::string& message);

  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<platform::sdk::MediationSdk> sdk_;
  platform::CompositeDisposable bannerCallbacks_;
  platform::CompositeDisposable interstitialCallbacks_;
  platform::CompositeDisposable rewardedCallbacks_;
  platform::CompositeDisposable mrecCallbacks_;
  platform::CompositeDisposable appOpenCallbacks_;
  platform::Subscription initialised_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin
