#pragma once
// HalvaneAdServiceWrapper: the only door to ads for template and game code.
// It applies the template's ad rules (remote-configured in AdServicesConfig:
// intervals, start level, active placements, first-run delays, the enable
// switches), fires the eligible, called and offer signals, counts every ad
// it shows in the player's ads record, keeps the real time played since the
// last full-screen ad and chooses between the main network and the backfill
// network. The banner, MREC and app-open rules live in
// halvane_ad_service_wrapper_banner.cpp on the same state.
//
// Interstitial: a request passes when interstitials are on and the placement
// is active, the current level has reached the start level, and (unless
// forced) the interval has passed: InterstitialAdInterval seconds of play
// since the last one, and before the first of the run the first-run or
// new-session delay too. Then the main network's ad is shown, else the
// backfill's; the finish callback gets true when the ad closed, false when
// it was refused, not ready or failed. While one request is under way (its
// break-ads notice, or its ad called and not yet closed or failed), another
// is refused with false, so the first caller keeps its callback.
//
// Rewarded: switched off, the reward is given at once; with no ad ready the
// failure callback runs and the toast "There is no Ads!" shows.
//
// App-wide, main thread; everything it starts without waiting ends quietly
// when the wrapper goes.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "corbelin/config/ad_types.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_back_fill_ads_service.h"
#include "corbelin_services/ads/i_collapsible_banner_ad.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "corbelin_services/configs/ad_settings.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/services/toast/toast_controller.h"
#include "platform/di/di_container.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/json/date_time.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"

namespace halvane {

class HalvaneAdServiceWrapper : public platform::IInitializable,
                                public platform::ITickable,
                                public platform::IDisposable {
 public:
  // Built by the container: the log, the signal bus, the main network and
  // the level controller are required; the configurations are their
  // defaults when unbound, and every other collaborator may be missing (a
  // build or test without it): what needs it is then skipped.
  static std::shared_ptr<HalvaneAdServiceWrapper> Create(platform::DiContainer& container) {
    return CreateIn<HalvaneAdServiceWrapper>(container);
  }
  using Interfaces = platform::Contracts<platform::IInitializable, platform::ITickable, platform::IDisposable>;

  // The toast shown when a rewarded ad is asked for and none is ready.
  static constexpr const char* kNoAdsToast = "There is no Ads!";
  // Game seconds after a full-screen ad closed during which a return to the
  // app still counts as coming back from that ad.
  static constexpr double kResumedFromAdsSeconds = 1.0;
  // Real seconds between the break-ads notice opening and the interstitial.
  static constexpr double kBreakAdsSeconds = 0.5;
  // The banner size the template asks for.
  static constexpr int kBannerWidth = 320;
  static constexpr int kBannerHeight = 50;

  HalvaneAdServiceWrapper(std::shared_ptr<corbelin::ILogService> logService,
                          std::shared_ptr<corbelin::AdServicesConfig> adServicesConfig,
                          std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<corbelin::IAdServices> adServices,
                          std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices,
                          std::shared_ptr<HalvaneAdsController> adsController,
                          std::shared_ptr<HalvaneGameSessionDataController> gameSessionDataController,
                          std::vector<std::shared_ptr<corbelin::IAOAAdService>> aoaAdServices,
                          std::shared_ptr<corbelin::IBackFillAdsService> backFillAdsService,
                          std::shared_ptr<ToastController> toastController,
                          std::shared_ptr<HalvaneLevelDataController> levelDataController,
                          std::shared_ptr<corbelin::ThirdPartiesConfig> thirdPartiesConfig,
                          std::shared_ptr<corbelin::IScreenManager> screenManager,
                          std::shared_ptr<corbelin::ICollapsibleBannerAd> collapsibleBannerAd);
  ~HalvaneAdServiceWrapper() override;
  HalvaneAdServiceWrapper(const HalvaneAdServiceWrapper&) = delete;
  HalvaneAdServiceWrapper& operator=(const HalvaneAdServiceWrapper&) = delete;

  // [SECTION] Life cycle
  // Records StartLoadingAOATime and subscribes to the ad, pause and screen
  // signals.
  void Initialize() override;
  // Adds the frame's real time to the time played without ads, shows a
  // banner that waited for the network, and runs the first-open app-open
  // check while it is due.
  void Tick() override;
  void Dispose() override;

  // [SECTION] Banner, MREC and app-open (halvane_ad_service_wrapper_banner.cpp)
  // Shows the banner once the main network has started (at once when it
  // has; else on the first tick after it has).
  virtual void ShowBannerAd(int width, int height);
  virtual void HideBannerAd();
  // Shows an MREC at `position` for the screen presenter class TPresenter.
  template <class TPresenter>
  void ShowMREC(corbelin::AdViewPosition position) {
    ShowMREC(typeid(TPresenter), position);
  }
  virtual void ShowMREC(const std::type_info& screenType, corbelin::AdViewPosition position);
  virtual void HideMREC(corbelin::AdViewPosition position);
  void HideAllMREC();
  void AddScreenCanShowMREC(const std::type_info& screenType);
  bool IsCurrentScreenCanShowMREC() const;
  void CheckShowFirstOpen();
  void ShowAOAAdsIfAvailable(bool isFireEligibleSignal);

  // [SECTION] Interstitial and rewarded
  virtual bool IsInterstitialAdReady(const std::string& place);
  virtual bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished = {},
                                  bool force = false);
  // Fires InterstitialAdDownloadedSignal; loading itself is the preloader's.
  virtual void LoadInterstitialAd(const std::string& place);
  virtual void ShowRewardedAd(const std::string& place, std::function<void()> onComplete = {},
                              std::function<void()> onFail = {});
  virtual bool IsRewardedAdReady(const std::string& place);
  // Fires RewardedAdOfferSignal (a screen presents a rewarded offer).
  virtual void RewardedAdOffer(const std::string& place);
  void DoOnInterstitialFinishedAction(bool isShowSuccess);
  bool IsInterstitialAdEnable(const std::string& placement) const;
  bool CanShowInterstitialAd(const std::string& place, bool force);

  // [SECTION] State
  corbelin::BannerLoadStrategy BannerLoadStrategy() const;
  double LoadingTimeToShowAOA() const;
  int FirstInterstitialAdsDelayTime() const;

  bool IsShowBannerAd = false;
  bool IsCheckFirstScreenShow = false;
  platform::DateTime LastCollapsibleBannerChangeGuid;
  bool PreviousCollapsibleBannerAdLoadedFail = false;
  platform::DateTime StartLoadingAOATime;
  platform::DateTime StartBackgroundTime;
  bool IsCheckedShowFirstOpen = false;
  bool IsOpenedAOAFirstOpen = false;
  bool IsFiredFirstOpenEligibleSignal = false;

  float TotalNoAdsPlayingTime() const { return totalNoAdsPlayingTime_; }
  int TotalInterstitialAdsShowedInSession() const { return totalInterstitialAdsShowedInSession_; }
  // A full-screen ad of this app was called or displayed and has not been
  // closed for kResumedFromAdsSeconds yet.
  bool IsResumedFromAds() const { return isResumedFromAds_; }
  // An interstitial request is under way (see the top of this file).
  bool IsInterstitialInProgress() const { return interstitialInProgress_; }
  const std::set<std::type_index>& ScreenCanShowMREC() const { return screenCanShowMREC_; }

 protected:
  template <class Wrapper>
  static std::shared_ptr<Wrapper> CreateIn(platform::DiContainer& container) {
    auto orDefault = []<class T>(std::shared_ptr<T> found) { return found ? found : std::make_shared<T>(); };
    return std::make_shared<Wrapper>(
        container.Resolve<corbelin::ILogService>(),
        FoundOr(container.TryResolve<corbelin::AdServicesConfig>(),
                 [] { return std::make_shared<corbelin::AdServicesConfig>(nullptr, nullptr, nullptr); }),
        container.Resolve<platform::SignalBus>(), container.Resolve<corbelin::IAdServices>(),
        container.ResolveAll<corbelin::IMRECAdService>(), container.TryResolve<HalvaneAdsController>(),
        container.TryResolve<HalvaneGameSessionDataController>(), container.ResolveAll<corbelin::IAOAAdService>(),
        container.TryResolve<corbelin::IBackFillAdsService>(), container.TryResolve<ToastController>(),
        container.Resolve<HalvaneLevelDataController>(),
        orDefault(container.TryResolve<corbelin::ThirdPartiesConfig>()),
        container.TryResolve<corbelin::IScreenManager>(), container.TryResolve<corbelin::ICollapsibleBannerAd>());
  }
  template <class T, class Make>
  static std::shared_ptr<T> FoundOr(std::shared_ptr<T> found, Make make) {
    return found ? found : make();
  }

  corbelin::ILogService& Log() const { return *logService_; }
  corbelin::AdServicesConfig& Config() const { return *adServicesConfig_; }
  platform::SignalBus& Bus() const { return *signalBus_; }

 private:
  // Ad units to show an interstitial from.
  enum class InterstitialSource { Main, BackFill };

  void InternalShowInterstitial(const std::string& place, std::function<void(bool)> onShowInterstitialFinished);
  void ShowFromSource(InterstitialSource source, const std::string& place);
  // The source that has an interstitial ready for `place`: the main network
  // first, else the backfill; none when neither has one.
  std::optional<InterstitialSource> ReadySource(const std::string& place);
  static platform::Task<> BreakAdsThenShow(HalvaneAdServiceWrapper* wrapper, std::weak_ptr<bool> alive,
                                           std::string place,
                                           std::function<void(bool)> onShowInterstitialFinished);
  static platform::Task<> ClearResumedFromAdsLater(HalvaneAdServiceWrapper* wrapper, std::weak_ptr<bool> alive);
  void ShowBannerNow(int width, int height);
  void ShowPendingBannerWhenReady();

  void OnInterstitialClosed();
  void OnInterstitialDisplayFailed();
  void OnFullScreenAdClosed();
  void OnApplicationPause(bool pauseStatus);
  void OnScreenShow(const corbelin::ScreenShowSignal& signal);
  void OnScreenClose(const corbelin::ScreenCloseSignal& signal);
  void OnMRECLoaded();
  void OnBannerLoaded();
  void OnBannerAdPresented();
  void OnCollapsibleBannerLoadFailed();

  platform::DateTime Now() const;
  const corbelin::AdSettings& AdSettings() const;

  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<corbelin::AdServicesConfig> adServicesConfig_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IAdServices> adServices_;
  std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices_;
  std::shared_ptr<HalvaneAdsController> adsController_;
  std::shared_ptr<HalvaneGameSessionDataController> gameSessionDataController_;
  std::vector<std::shared_ptr<corbelin::IAOAAdService>> aoaAdServices_;
  std::shared_ptr<corbelin::IBackFillAdsService> backFillAdsService_;
  std::shared_ptr<ToastController> toastController_;
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::ThirdPartiesConfig> thirdPartiesConfig_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::ICollapsibleBannerAd> collapsibleBannerAd_;

  float totalNoAdsPlayingTime_ = 0.0F;
  std::function<void(bool)> onInterstitialFinishedAction_;
  int totalInterstitialAdsShowedInSession_ = 0;
  bool isResumedFromAds_ = false;
  bool interstitialInProgress_ = false;
  std::set<std::type_index> screenCanShowMREC_;
  // A banner asked for before the network had started.
  struct BannerSize {
    int width = 0;
    int height = 0;
  };
  std::optional<BannerSize> pendingBanner_;

  std::vector<platform::SignalSubscription> subscriptions_;
  platform::Subscription activeScreenSubscription_;
  // Expires with the wrapper (or its Dispose), for the work it started.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace halvane
