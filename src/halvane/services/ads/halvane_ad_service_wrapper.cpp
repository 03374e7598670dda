/*
 * Carries an interstitial request through its checks, an optional notice and a network call, then
 * waits for the signal that ends it. ShowInterstitialAd marks the request as under way; the closed
 * or display-failed signal clears the mark and answers the stored callback, so Initialize must
 * have subscribed before an ad is shown. Tick adds up the play time that the interval checks read.
 * Rewarded ads have no such mark and hand their callbacks to the main network. Delayed work holds
 * a weak reference to alive_ and tests it after each wait, before touching the wrapper.
 */
#include "halvane/services/ads/halvane_ad_service_wrapper.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/application/application_signals.h"
#include "corbelin_services/ads/ad_signals.h"
#include "halvane/services/ads/break_ads/break_ads_popup_presenter.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {

HalvaneAdServiceWrapper::HalvaneAdServiceWrapper(
    std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<corbelin::AdServicesConfig> adServicesConfig,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::IAdServices> adServices,
    std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices,
    std::shared_ptr<HalvaneAdsController> adsController,
    std::shared_ptr<HalvaneGameSessionDataController> gameSessionDataController,
    std::vector<std::shared_ptr<corbelin::IAOAAdService>> aoaAdServices,
    std::shared_ptr<corbelin::IBackFillAdsService> backFillAdsService, std::shared_ptr<ToastController> toastController,
    std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<corbelin::ThirdPartiesConfig> thirdPartiesConfig,
    std::shared_ptr<corbelin::IScreenManager> screenManager,
    std::shared_ptr<corbelin::ICollapsibleBannerAd> collapsibleBannerAd)
    : logService_(std::move(logService)),
      adServicesConfig_(std::move(adServicesConfig)),
      signalBus_(std::move(signalBus)),
      adServices_(std::move(adServices)),
      mrecAdServices_(std::move(mrecAdServices)),
      adsController_(std::move(adsController)),
      gameSessionDataController_(std::move(gameSessionDataController)),
      aoaAdServices_(std::move(aoaAdServices)),
      backFillAdsService_(std::move(backFillAdsService)),
      toastController_(std::move(toastController)),
      levelDataController_(std::move(levelDataController)),
      thirdPartiesConfig_(std::move(thirdPartiesConfig)),
      screenManager_(std::move(screenManager)),
      collapsibleBannerAd_(std::move(collapsibleBannerAd)) {}

HalvaneAdServiceWrapper::~HalvaneAdServiceWrapper() = default;

// [SECTION] Life cycle

void HalvaneAdServiceWrapper::Initialize() {
  StartLoadingAOATime = Now();
  auto& bus = *signalBus_;
  auto add = [this](platform::SignalSubscription subscription) { subscriptions_.push_back(std::move(subscription)); };
  add(bus.Subscribe<corbelin::InterstitialAdClosedSignal>([this] { OnInterstitialClosed(); }));
  add(bus.Subscribe<corbelin::InterstitialAdDisplayedFailedSignal>([this] { OnInterstitialDisplayFailed(); }));
  add(bus.Subscribe<corbelin::BannerAdPresentedSignal>([this] { OnBannerAdPresented(); }));
  add(bus.Subscribe<corbelin::ApplicationPauseSignal>(
      [this](const corbelin::ApplicationPauseSignal& signal) { OnApplicationPause(signal.PauseStatus); }));
  add(bus.Subscribe<corbelin::CollapsibleBannerAdLoadFailedSignal>([this] { OnCollapsibleBannerLoadFailed(); }));
  // The session count rises on display, not on the call, so an ad that fails to display leaves the
  // first-interstitial delay in force.
  add(bus.Subscribe<corbelin::InterstitialAdDisplayedSignal>([this] {
    ++totalInterstitialAdsShowedInSession_;
    isResumedFromAds_ = true;
  }));
  add(bus.Subscribe<corbelin::RewardedAdDisplayedSignal>([this] { isResumedFromAds_ = true; }));
  // Interstitial closed and failed signals have two handlers each: the earlier one ends the
  // request, this one starts the countdown that clears isResumedFromAds_. The rewarded signals
  // need only the countdown.
  add(bus.Subscribe<corbelin::InterstitialAdClosedSignal>([this] { OnFullScreenAdClosed(); }));
  add(bus.Subscribe<corbelin::InterstitialAdDisplayedFailedSignal>([this] { OnFullScreenAdClosed(); }));
  add(bus.Subscribe<corbelin::RewardedAdClosedSignal>([this] { OnFullScreenAdClosed(); }));
  add(bus.Subscribe<corbelin::RewardedAdShowFailedSignal>([this] { OnFullScreenAdClosed(); }));
  add(bus.Subscribe<corbelin::RewardInterstitialAdClosedSignal>([this] { OnFullScreenAdClosed(); }));
  if (screenManager_) {
    activeScreenSubscription_ =
        screenManager_->CurrentActiveScreen().Subscribe([](const std::shared_ptr<corbelin::IScreenPresenter>&) {});
  }
  add(bus.Subscribe<corbelin::ScreenShowSignal>(
      [this](const corbelin::ScreenShowSignal& signal) { OnScreenShow(signal); }));
  add(bus.Subscribe<corbelin::ScreenCloseSignal>(
      [this](const corbelin::ScreenCloseSignal& signal) { OnScreenClose(signal); }));
  add(bus.Subscribe<corbelin::MRecAdLoadedSignal>([this] { OnMRECLoaded(); }));
  add(bus.Subscribe<corbelin::CollapsibleBannerAdLoadedSignal>([this] { OnBannerLoaded(); }));
  add(bus.Subscribe<corbelin::BannerAdLoadedSignal>([this] { OnBannerLoaded(); }));
}

void HalvaneAdServiceWrapper::Tick() {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
    // Unscaled time keeps the interval running while the game is paused through its time scale.
    // Without a frame loop nothing is added, so the play time stands still.
    totalNoAdsPlayingTime_ += static_cast<float>(loop->Time().unscaledDeltaTime);
  }
  ShowPendingBannerWhenReady();
  // The check is repeated on each tick until IsCheckedShowFirstOpen is set, and is skipped
  // altogether when there is no session controller to supply the open count.
  if (!IsCheckedShowFirstOpen && gameSessionDataController_ &&
      gameSessionDataController_->OpenTime() >= adServicesConfig_->AOAStartSession) {
    CheckShowFirstOpen();
  }
}

void HalvaneAdServiceWrapper::Dispose() {
  subscriptions_.clear();
  activeScreenSubscription_.Dispose();
  // Replacing the flag drops its only owner, so the weak references held by earlier tasks expire,
  // while work started later gets a live flag.
  alive_ = std::make_shared<bool>(true);  // what was started before ends quietly
}

// [SECTION] State

corbelin::BannerLoadStrategy HalvaneAdServiceWrapper::BannerLoadStrategy() const {
  return AdSettings().BannerLoadStrategy();
}

double HalvaneAdServiceWrapper::LoadingTimeToShowAOA() const { return AdSettings().AOAThreshHold(); }

int HalvaneAdServiceWrapper::FirstInterstitialAdsDelayTime() const {
  // Open counts below 2 are the first run: a count of 1 takes DelayFirstInterstitialAdInterval, a
  // count of 2 takes DelayFirstInterNewSession. Without a session controller the new-session delay
  // applies.
  const bool firstRun = gameSessionDataController_ && gameSessionDataController_->OpenTime() < 2;
  return firstRun ? adServicesConfig_->DelayFirstInterstitialAdInterval : adServicesConfig_->DelayFirstInterNewSession;
}

const corbelin::AdSettings& HalvaneAdServiceWrapper::AdSettings() const {
  // The fallback is static because the method returns a reference, which must outlive the call.
  static const corbelin::AdSettings defaults;
  return thirdPartiesConfig_ ? thirdPartiesConfig_->AdSettings() : defaults;
}

platform::DateTime HalvaneAdServiceWrapper::Now() const {
  // The loop's wall clock is preferred so that times agree with the clock the loop runs on; the
  // system clock serves when no loop exists.
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) return platform::DateTime::LocalNow(loop->WallClock());
  return platform::DateTime::LocalNow(platform::SystemClock());
}

// [SECTION] Interstitial

bool HalvaneAdServiceWrapper::IsInterstitialAdReady(const std::string& place) {
  if (adServices_->IsInterstitialAdReady(place)) return true;
  return backFillAdsService_ && backFillAdsService_->IsInterstitialAdReady(place);
}

bool HalvaneAdServiceWrapper::IsInterstitialAdEnable(const std::string& placement) const {
  if (!adServicesConfig_->EnableInterstitialAd) return false;
  // Placement names must match exactly, and an empty list activates no placement at all.
  const std::vector<std::string>& active = adServicesConfig_->InterstitialAdActivePlacements;
  return std::find(active.begin(), active.end(), std::string()) != active.end() ||
         std::find(active.begin(), active.end(), placement) != active.end();
}

// Decides by configuration, level and play time only; whether an ad is loaded or another request
// is under way is left to ShowInterstitialAd. Forcing lifts the two time limits but neither the
// enable switch, the active placements nor the start level.
bool HalvaneAdServiceWrapper::CanShowInterstitialAd(const std::string& place, bool force) {
  const bool enabled = IsInterstitialAdEnable(place);
  const int currentLevel = levelDataController_->CurrentLevel();
  logService_->Log(fmt::format("quirlog: ShowInterstitialAd1 {} force {} this.adServicesConfig.EnableInterstitialAd {} "
                               "this.levelDataController.CurrentLevel {} "
                               "this.adServicesConfig.InterstitialAdStartLevel {}",
                               place, force, enabled, currentLevel, adServicesConfig_->InterstitialAdStartLevel),
                   corbelin::LogLevel::LOG);
  if (!enabled) return false;
  if (currentLevel < adServicesConfig_->InterstitialAdStartLevel) return false;

  // The comparisons are strict, so play time equal to the limit passes. With an interval of 30 and
  // a first delay of 60, a request at 45 seconds is refused while no interstitial has been
  // displayed this session, because belowFirstDelay is still true; after one has been displayed,
  // 45 seconds is enough.
  const bool belowInterval = totalNoAdsPlayingTime_ < static_cast<float>(adServicesConfig_->InterstitialAdInterval);
  const bool belowFirstDelay = totalNoAdsPlayingTime_ < static_cast<float>(FirstInterstitialAdsDelayTime());
  logService_->Log(fmt::format("quirlog: ShowInterstitialAd2 {} force {} check1 {} check2 {}", place, force,
                               belowInterval, belowFirstDelay),
                   corbelin::LogLevel::LOG);
  const bool intervalNotPassed = belowInterval || (totalInterstitialAdsShowedInSession_ == 0 && belowFirstDelay);
  if (intervalNotPassed && !force) {
    logService_->Warning("InterstitialAd was not passed interval");
    return false;
  }
  return true;
}

// Returns true when the request is accepted, not when an ad has appeared: the callback may still
// receive false later. On a refusal the callback runs before this method returns.
bool HalvaneAdServiceWrapper::ShowInterstitialAd(const std::string& place,
                                                 std::function<void(bool)> onShowInterstitialFinished, bool force) {
  // Captures by reference, so it may be used only inside this call and before the callback is
  // moved away.
  auto refuse = [&] {
    if (onShowInterstitialFinished) onShowInterstitialFinished(false);
    return false;
  };
  if (!CanShowInterstitialAd(place, force)) return refuse();
  if (interstitialInProgress_) {
    // The request under way keeps its callback; this one gets its answer now.
    logService_->Warning("InterstitialAd is already showing");
    return refuse();
  }
  // Fired once the rules have passed but before readiness is known, so listeners also hear of
  // requests that end with no ad loaded.
  signalBus_->Fire(corbelin::InterstitialAdEligibleSignal(place));
  const bool mainReady = adServices_->IsInterstitialAdReady(place);
  const bool backFillReady = backFillAdsService_ && backFillAdsService_->IsInterstitialAdReady(place);
  logService_->Log(fmt::format("quirlog: ShowInterstitialAd3 {} check1 {} check2 {}", place, mainReady, backFillReady),
                   corbelin::LogLevel::LOG);
  if (!mainReady && !backFillReady) {
    logService_->Warning("InterstitialAd was not loaded");
    return refuse();
  }
  const InterstitialSource source = mainReady ? InterstitialSource::Main : InterstitialSource::BackFill;
  // Set before any waiting starts, so a second request made during the notice is refused. The
  // closed signal, the failure signal or the notice's own no-ad branch clears it.
  interstitialInProgress_ = true;
  if (AdSettings().EnableBreakAds()) {
    BreakAdsThenShow(this, alive_, place, std::move(onShowInterstitialFinished)).Forget();
    return true;
  }
  // The callback is stored before the network is called; otherwise a network that signalled during
  // the call would find no callback to answer.
  InternalShowInterstitial(place, std::move(onShowInterstitialFinished));
  ShowFromSource(source, place);
  return true;
}

// Static, with place and callback taken by value, because the coroutine outlives the caller's
// arguments and may outlive the wrapper. Only the weak flag tells whether the wrapper pointer can
// still be used.
platform::Task<> HalvaneAdServiceWrapper::BreakAdsThenShow(HalvaneAdServiceWrapper* wrapper, std::weak_ptr<bool> alive,
                                                           std::string place,
                                                           std::function<void(bool)> onShowInterstitialFinished) {
  try {
    if (wrapper->screenManager_) co_await wrapper->screenManager_->OpenScreen<BreakAdsPopupPresenter>();
  } catch (...) {
    // The notice is only a courtesy: the ad still shows without it.
    if (!alive.expired()) wrapper->logService_->Exception(std::current_exception());
  }
  if (alive.expired()) co_return;
  // Real time is used so that a game paused with time scale 0 still reaches the ad. The flag is
  // tested again afterwards because the wrapper may go during this wait too.
  co_await platform::Delay(kBreakAdsSeconds, platform::TimeKind::Unscaled);
  if (alive.expired()) co_return;
  // The ad chosen before the notice may have gone meanwhile (the other
  // network's may show instead); a network asked to show nothing answers
  // nothing, so the request would never end.
  const std::optional<InterstitialSource> ready = wrapper->ReadySource(place);
  if (!ready) {
    wrapper->logService_->Warning("InterstitialAd was not loaded");
    // Cleared before the callback runs, so the callback can make a new request without being
    // refused as already showing.
    wrapper->interstitialInProgress_ = false;
    if (onShowInterstitialFinished) onShowInterstitialFinished(false);
    co_return;
  }
  wrapper->InternalShowInterstitial(place, std::move(onShowInterstitialFinished));
  wrapper->ShowFromSource(*ready, place);
}

std::optional<HalvaneAdServiceWrapper::InterstitialSource> HalvaneAdServiceWrapper::ReadySource(
    const std::string& place) {
  if (adServices_->IsInterstitialAdReady(place)) return InterstitialSource::Main;
  if (backFillAdsService_ && backFillAdsService_->IsInterstitialAdReady(place)) return InterstitialSource::BackFill;
  return std::nullopt;
}

// Does the bookkeeping of a call before the network is asked. None of it is undone if the display
// then fails: the play time stays reset, so the interval starts over even after a failed ad.
void HalvaneAdServiceWrapper::InternalShowInterstitial(const std::string& place,
                                                       std::function<void(bool)> onShowInterstitialFinished) {
  logService_->Log("quirlog: ShowInterstitialAd4 " + place, corbelin::LogLevel::LOG);
  totalNoAdsPlayingTime_ = 0.0F;
  signalBus_->Fire(corbelin::InterstitialAdCalledSignal(place));
  if (adsController_) adsController_->UpdateWatchedInterstitialAds();
  isResumedFromAds_ = true;
  onInterstitialFinishedAction_ = std::move(onShowInterstitialFinished);
}

void HalvaneAdServiceWrapper::ShowFromSource(InterstitialSource source, const std::string& place) {
  if (source == InterstitialSource::Main) {
    adServices_->ShowInterstitialAd(place);
  } else if (backFillAdsService_) {
    backFillAdsService_->ShowInterstitialAd(place);
  }
}

void HalvaneAdServiceWrapper::LoadInterstitialAd(const std::string& place) {
  signalBus_->Fire(corbelin::InterstitialAdDownloadedSignal(place));
}

void HalvaneAdServiceWrapper::DoOnInterstitialFinishedAction(bool isShowSuccess) {
  // The member is emptied before the call, so a callback that requests another interstitial can
  // store its own callback without losing it, and a repeated signal doesn't answer the same caller
  // twice.
  std::function<void(bool)> callback = std::exchange(onInterstitialFinishedAction_, nullptr);
  if (callback) callback(isShowSuccess);
}

void HalvaneAdServiceWrapper::OnInterstitialClosed() {
  // The mark goes first so that the callback may start another request.
  interstitialInProgress_ = false;
  DoOnInterstitialFinishedAction(true);
  // The play time was already zeroed at the call, but Tick may have added the time the ad was on
  // screen; this second reset makes the interval count from the close.
  totalNoAdsPlayingTime_ = 0.0F;
}

void HalvaneAdServiceWrapper::OnInterstitialDisplayFailed() {
  interstitialInProgress_ = false;
  DoOnInterstitialFinishedAction(false);
}

// [SECTION] Rewarded

bool HalvaneAdServiceWrapper::IsRewardedAdReady(const std::string& place) {
  return adServices_->IsRewardedAdReady(place);
}

void HalvaneAdServiceWrapper::RewardedAdOffer(const std::string& place) {
  signalBus_->Fire(corbelin::RewardedAdOfferSignal(place));
}

// Goes to the main network only; the backfill is not consulted. When rewarded ads are switched
// off, onComplete runs at once and no signal is fired.
void HalvaneAdServiceWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                                             std::function<void()> onFail) {
  if (!adServicesConfig_->EnableRewardedAd) {
    if (onComplete) onComplete();
    return;
  }
  signalBus_->Fire(corbelin::RewardedAdEligibleSignal(place));
  if (!adServices_->IsRewardedAdReady(place)) {
    logService_->Warning("Rewarded was not loaded");
    if (onFail) onFail();
    if (toastController_) toastController_->ShowToast(kNoAdsToast, 0, 0, ToastPosition::Center);
    return;
  }
  signalBus_->Fire(corbelin::RewardedAdCalledSignal(place));
  if (adsController_) adsController_->UpdateWatchedRewardedAds();
  isResumedFromAds_ = true;
  // The completion closure goes to the network and may run after the wrapper has gone, so it
  // carries the weak flag beside the raw this.
  const std::weak_ptr<bool> alive = alive_;
  adServices_->ShowRewardedAd(
      place,
      [this, alive, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // The flag is tested after onComplete because that callback may itself end the wrapper.
        // The test must stay on the left of the condition, since the configuration is reached
        // through this.
        if (!alive.expired() && adServicesConfig_->ResetInterAdIntervalAfterRewardAd) totalNoAdsPlayingTime_ = 0.0F;
      },
      std::move(onFail));
}

// [SECTION] Returning from the app's own ads

void HalvaneAdServiceWrapper::OnFullScreenAdClosed() {
  // The delayed clearing needs a running frame loop; without one this handler leaves
  // isResumedFromAds_ as it was.
  if (platform::FrameLoop::Current()) ClearResumedFromAdsLater(this, alive_).Forget();
}

platform::Task<> HalvaneAdServiceWrapper::ClearResumedFromAdsLater(HalvaneAdServiceWrapper* wrapper,
                                                                   std::weak_ptr<bool> alive) {
  // Scaled time means the one-second countdown stands still while the time scale is 0, so the flag
  // outlasts a paused game.
  co_await platform::Delay(kResumedFromAdsSeconds, platform::TimeKind::Scaled);
  if (!alive.expired()) wrapper->isResumedFromAds_ = false;
}

}  // namespace halvane
