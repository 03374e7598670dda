/*
 * Serves banner, interstitial, rewarded, MREC and app-open ads through the MAX mediation SDK.
 * Initialize configures and starts the SDK, then a coroutine waits until it reports itself started
 * and calls FinishStartUp, which subscribes the callbacks and requests the first ads. Show and
 * load calls turn a placement or screen position into an ad unit id and ask the SDK for nothing
 * when that id is blank. Callbacks become signals, and the end of a full-screen show also requests
 * the next ad. The currentShowing fields carry the placement from an interstitial or rewarded show
 * call to the callbacks that end it.
 */
#include "corbelin_services/ads/applovin/applovin_ads_wrapper.h"

#include <algorithm>

#include <fmt/format.h>

#include "corbelin_services/ads/ad_signals.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

// Callbacks and the signals they become (MAX placement: the placement the
// network reports in its ad info):
//   banner loaded / clicked / expanded / collapsed -> BannerAdLoaded / Clicked /
//     Presented / Dismissed (MAX placement); load failed -> BannerAdLoadFailed
//     ("empty", message)
//   MREC loaded / load failed / clicked -> MRecAd... (ad unit)
//   interstitial displayed / clicked -> InterstitialAdDisplayed / Clicked (MAX
//     placement); load failed -> InterstitialAdLoadFailed ("empty", message);
//     failed to display -> InterstitialAdDisplayedFailed (shown placement);
//     hidden -> InterstitialAdClosed (shown placement)
//   rewarded displayed / clicked / loaded -> RewardedAdDisplayed / LoadClicked /
//     Loaded (MAX placement); load failed -> RewardedAdLoadFailed ("empty",
//     message); failed to display -> RewardedAdShowFailed (shown placement);
//     hidden -> RewardedAdCompleted or RewardedSkipped, then RewardedAdClosed
//     (shown placement)
//   app-open loaded / load failed / displayed / failed to display / clicked ->
//     AppOpen... (ad unit); hidden -> AppOpenFullScreenContentClosed ("")

namespace corbelin {

using platform::sdk::MaxAdInfo;
using platform::sdk::MaxAdViewPosition;
using platform::sdk::MaxErrorInfo;

namespace {

// The text the network's error carries in the load-failed signals.
constexpr const char* kNoPlacement = "empty";

}  // namespace

// Waits for the SDK's start, then finishes the wrapper's start-up, unless the
// wrapper is gone by then.
class AppLovinStartUp {
 public:
  // The SDK is held strongly because the wait keeps polling it, even if the wrapper goes away
  // meanwhile. The wrapper comes as a bare pointer and may be touched only after the check of
  // `alive`.
  static platform::Task<> Run(AppLovinAdsWrapper* wrapper, std::weak_ptr<bool> alive,
                              std::shared_ptr<platform::sdk::MediationSdk> sdk) {
    std::function<bool()> started = [sdk] { return sdk->IsInitialized(); };
    co_await platform::WaitUntil(std::move(started));
    // Checked after the wait, since the wrapper can be destroyed while the coroutine is suspended.
    // Nothing suspends between this check and FinishStartUp, so the answer still holds there.
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (!stillAlive || !*stillAlive) co_return;
    wrapper->FinishStartUp();
  }
};

AppLovinAdsWrapper::AppLovinAdsWrapper(std::shared_ptr<ILogService> logService,
                                       std::shared_ptr<platform::SignalBus> signalBus,
                                       std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig,
                                       std::shared_ptr<platform::sdk::MediationSdk> sdk)
    : AppLovinSetting(thirdPartiesConfig->AdSettings().AppLovin()),
      logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      sdk_(std::move(sdk)) {}

// Tells a start-up that is still waiting in AppLovinStartUp to end without calling FinishStartUp.
AppLovinAdsWrapper::~AppLovinAdsWrapper() { *alive_ = false; }

template <class Signal>
void AppLovinAdsWrapper::Fire(const std::string& placement) {
  signalBus_->Fire(Signal(placement));
}

// For signals that carry a message beside the placement; Fire builds those that take the placement
// alone.
template <class Signal>
void AppLovinAdsWrapper::FireFailed(const std::string& placement, const std::string& message) {
  signalBus_->Fire(Signal(placement, message));
}

// [SECTION] Start-up

void AppLovinAdsWrapper::Initialize() {
  // The debugger, age and key settings go in before InitializeSdk so that they are in force when
  // the SDK starts.
  sdk_->SetCreativeDebuggerEnabled(AppLovinSetting.CreativeDebugger());
  sdk_->SetIsAgeRestrictedUser(AppLovinSetting.AgeRestrictMode());
  sdk_->SetSdkKey(AppLovinSetting.SDKKey());
  sdk_->InitializeSdk();
  // The handler does no work: the start is noticed by polling IsInitialized, which also succeeds
  // when the SDK was already running.
  initialised_ = sdk_->OnSdkInitializedEvent.Subscribe([] {});
  AppLovinStartUp::Run(this, alive_, sdk_).Forget();
}

void AppLovinAdsWrapper::FinishStartUp() {
  SetUpBanner();
  SetUpMRec();
  SetUpInterstitial();
  SetUpRewarded();
  // The SDK has reported its start already, so the app-open callbacks are
  // subscribed and the first app-open ad asked for now, not on a later
  // start report that would never come.
  SetUpAppOpen();
  if (AppLovinSetting.MediationDebugger()) sdk_->ShowMediationDebugger();
  // Set only after all formats are subscribed and their first loads requested.
  isInit = true;
  if (logService_) logService_->Log("AppLovin Ads Services has been initialized!", LogLevel::LOG);
}

// Creates no banner; that is left to the first InternalShowBanner. The handlers ignore the ad unit
// argument, so the default banner and the custom ones all report through them.
void AppLovinAdsWrapper::SetUpBanner() {
  bannerCallbacks_.Add(sdk_->OnBannerAdLoadedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<BannerAdLoadedSignal>(info.Placement); }));
  bannerCallbacks_.Add(sdk_->OnBannerAdLoadFailedEvent.Subscribe([this](const std::string&, const MaxErrorInfo& error) {
    FireFailed<BannerAdLoadFailedSignal>(kNoPlacement, error.Message);
  }));
  bannerCallbacks_.Add(sdk_->OnBannerAdClickedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<BannerAdClickedSignal>(info.Placement); }));
  bannerCallbacks_.Add(sdk_->OnBannerAdExpandedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<BannerAdPresentedSignal>(info.Placement); }));
  bannerCallbacks_.Add(sdk_->OnBannerAdCollapsedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<BannerAdDismissedSignal>(info.Placement); }));
}

void AppLovinAdsWrapper::SetUpMRec() {
  for (const auto& [position, adId] : AppLovinSetting.MRECAdIds()) {
    const std::string id = adId.Id();
    // Positions may share an ad unit. If two of them name unit "m1", CreateMRec runs for the first
    // one met and the second is skipped; InternalShowMREC later moves the unit to the position
    // asked for. HideAllMREC walks the same list, so a repeated id would also be hidden and
    // signalled twice.
    if (std::find(idMRecCreating.begin(), idMRecCreating.end(), id) != idMRecCreating.end()) continue;
    idMRecCreating.push_back(id);
    if (logService_) {
      logService_->Log(fmt::format("Check max init {}", sdk_->IsInitialized() ? "True" : "False"), LogLevel::LOG);
    }
    sdk_->CreateMRec(id, ConvertAdViewPosition(position));
  }
  mrecCallbacks_.Add(sdk_->OnMRecAdLoadedEvent.Subscribe([this](const std::string& id, const MaxAdInfo&) {
    sdk_->StartMRecAutoRefresh(id);
    // Kept by ad unit, not by position, so positions that share a unit become ready together.
    idToMRecLoaded[id] = true;
    Fire<MRecAdLoadedSignal>(id);
  }));
  mrecCallbacks_.Add(sdk_->OnMRecAdLoadFailedEvent.Subscribe([this](const std::string& id, const MaxErrorInfo&) {
    // Auto-refresh is stopped ahead of the manual load, because MAX expects such loads only while
    // it is off. The loaded handler above turns it on again after a success.
    sdk_->StopMRecAutoRefresh(id);
    sdk_->LoadMRec(id);
    // Withdraws an earlier success too, so IsMRECReady is false until the unit loads again.
    idToMRecLoaded[id] = false;
    Fire<MRecAdLoadFailedSignal>(id);
  }));
  mrecCallbacks_.Add(sdk_->OnMRecAdClickedEvent.Subscribe(
      [this](const std::string& id, const MaxAdInfo&) { Fire<MRecAdClickedSignal>(id); }));
}

void AppLovinAdsWrapper::SetUpInterstitial() {
  interstitialCallbacks_.Add(sdk_->OnInterstitialHiddenEvent.Subscribe([this](const std::string&, const MaxAdInfo&) {
    // Copied before the signal goes out: a listener that shows another interstitial changes the
    // field, and the reload below must still be for the placement that was closed.
    const AdPlacement shown = currentShowingInterstitial;
    Fire<InterstitialAdClosedSignal>(shown.Name());
    InternalLoadInterstitialAd(shown);
  }));
  interstitialCallbacks_.Add(sdk_->OnInterstitialDisplayedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<InterstitialAdDisplayedSignal>(info.Placement); }));
  interstitialCallbacks_.Add(
      sdk_->OnInterstitialLoadFailedEvent.Subscribe([this](const std::string&, const MaxErrorInfo& error) {
        FireFailed<InterstitialAdLoadFailedSignal>(kNoPlacement, error.Message);
      }));
  interstitialCallbacks_.Add(sdk_->OnInterstitialClickedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<InterstitialAdClickedSignal>(info.Placement); }));
  // A display that fails ends the show: its waiters hear it and the next
  // interstitial is asked for.
  interstitialCallbacks_.Add(sdk_->OnInterstitialAdFailedToDisplayEvent.Subscribe(
      [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
        const AdPlacement shown = currentShowingInterstitial;
        Fire<InterstitialAdDisplayedFailedSignal>(shown.Name());
        InternalLoadInterstitialAd(shown);
      }));
  // Only the default placement is loaded ahead. A custom one needs LoadInterstitialAd before its
  // first show; after that the hidden and display-failed handlers load it again.
  InternalLoadInterstitialAd(AdPlacement::Default());
}

void AppLovinAdsWrapper::SetUpRewarded() {
  rewardedCallbacks_.Add(
      sdk_->OnRewardedAdHiddenEvent.Subscribe([this](const std::string&, const MaxAdInfo&) { OnRewardedHidden(); }));
  rewardedCallbacks_.Add(sdk_->OnRewardedAdReceivedRewardEvent.Subscribe(
      [this](const std::string&, const platform::sdk::MaxReward&, const MaxAdInfo&) {
        // Only marks the reward as earned. The completion action waits for OnRewardedHidden, which
        // reads this mark, so a reward counts only if it arrives before the ad is hidden.
        rewardedCompleted[currentShowingRewarded] = true;
      }));
  rewardedCallbacks_.Add(sdk_->OnRewardedAdLoadedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<RewardedAdLoadedSignal>(info.Placement); }));
  rewardedCallbacks_.Add(sdk_->OnRewardedAdLoadFailedEvent.Subscribe([this](const std::string&, const MaxErrorInfo& error) {
    FireFailed<RewardedAdLoadFailedSignal>(kNoPlacement, error.Message);
  }));
  rewardedCallbacks_.Add(sdk_->OnRewardedAdClickedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<RewardedAdLoadClickedSignal>(info.Placement); }));
  rewardedCallbacks_.Add(sdk_->OnRewardedAdDisplayedEvent.Subscribe(
      [this](const std::string&, const MaxAdInfo& info) { Fire<RewardedAdDisplayedSignal>(info.Placement); }));
  // A display that fails ends the show without the reward.
  rewardedCallbacks_.Add(sdk_->OnRewardedAdFailedToDisplayEvent.Subscribe(
      [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
        const AdPlacement shown = currentShowingRewarded;
        // Removes any mark of an earned reward, then ends the show as OnRewardedHidden does for a
        // skipped ad: failure action first, signal after it.
        rewardedCompleted[shown] = false;
        RunRewardedFailure();
        Fire<RewardedAdShowFailedSignal>(shown.Name());
        InternalLoadRewarded(shown);
      }));
  // As with interstitials, custom placements are not loaded here; LoadRewardAds asks for them.
  InternalLoadRewarded(AdPlacement::Default());
}

void AppLovinAdsWrapper::SetUpAppOpen() {
  const std::string id = AppLovinSetting.DefaultAOAAdId().Id();
  // Without a configured unit no app-open callback is subscribed and nothing is loaded. IsAOAReady
  // and ShowAOAAds make the same check.
  if (id.empty()) return;
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdHiddenEvent.Subscribe([this](const std::string& unit, const MaxAdInfo&) {
    Fire<AppOpenFullScreenContentClosedSignal>("");
    sdk_->LoadAppOpenAd(unit);
    IsShowingAOAAd = false;
  }));
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdLoadedEvent.Subscribe(
      [this](const std::string& unit, const MaxAdInfo&) { Fire<AppOpenLoadedSignal>(unit); }));
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdLoadFailedEvent.Subscribe(
      [this](const std::string& unit, const MaxErrorInfo&) { Fire<AppOpenLoadFailedSignal>(unit); }));
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdClickedEvent.Subscribe(
      [this](const std::string& unit, const MaxAdInfo&) { Fire<AppOpenClickedSignal>(unit); }));
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdDisplayedEvent.Subscribe([this](const std::string& unit, const MaxAdInfo&) {
    Fire<AppOpenFullScreenContentOpenedSignal>(unit);
    // Read by IsAOAReady, so that no second app-open ad is offered while this one covers the
    // screen.
    IsShowingAOAAd = true;
  }));
  appOpenCallbacks_.Add(sdk_->OnAppOpenAdFailedToDisplayEvent.Subscribe(
      [this](const std::string& unit, const MaxErrorInfo&, const MaxAdInfo&) {
        Fire<AppOpenFullScreenContentFailedSignal>(unit);
      }));
  // Requested after the subscriptions above, so the result of this first load reaches the
  // handlers.
  sdk_->LoadAppOpenAd(id);
}

// The subscribed lambdas hold a bare `this` without a life check, so they must not be called once
// the wrapper is gone; these subscriptions are what ties them to the SDK.
void AppLovinAdsWrapper::Dispose() {
  bannerCallbacks_.Dispose();
  interstitialCallbacks_.Dispose();
  rewardedCallbacks_.Dispose();
  mrecCallbacks_.Dispose();
  appOpenCallbacks_.Dispose();
  initialised_.Dispose();
}

// [SECTION] Placements

std::string AppLovinAdsWrapper::FindIdForPlacement(const Dictionary_AdPlacement_AdId& map,
                                                   const AdPlacement& placement) {
  // A placement that is absent and one configured with a blank id give the same empty result,
  // which callers treat as having no ad unit.
  const auto it = map.find(placement);
  if (it == map.end()) return {};
  return it->second.Id();
}

// The default placement reads the format's default id; any other looks only in the custom map and
// does not fall back to the default. With "shop" missing from the custom interstitials the result
// is empty, so IsInterstitialAdReady("shop") is false and ShowInterstitialAd("shop") does nothing.
std::string AppLovinAdsWrapper::IdFor(Format format, const std::string& place) {
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  if (placement == AdPlacement::Default()) {
    switch (format) {
      case Format::Banner: return AppLovinSetting.DefaultBannerAdId().Id();
      case Format::Interstitial: return AppLovinSetting.DefaultInterstitialAdId().Id();
      case Format::Rewarded: return AppLovinSetting.DefaultRewardedAdId().Id();
    }
  }
  switch (format) {
    case Format::Banner: return FindIdForPlacement(AppLovinSetting.CustomBannerAdIds(), placement);
    case Format::Interstitial: return FindIdForPlacement(AppLovinSetting.CustomInterstitialAdIds(), placement);
    case Format::Rewarded: return FindIdForPlacement(AppLovinSetting.CustomRewardedAdIds(), placement);
  }
  // Reached only by a format value that matches none of the cases above.
  return {};
}

std::string AppLovinAdsWrapper::MRecIdFor(AdViewPosition position) const {
  const auto it = AppLovinSetting.MRECAdIds().find(position);
  return it == AppLovinSetting.MRECAdIds().end() ? std::string() : it->second.Id();
}

// [SECTION] Banner

void AppLovinAdsWrapper::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
  InternalShowBanner(AdPlacement::Default(), bannerAdsPosition, BannerSize(width, height));
}

void AppLovinAdsWrapper::InternalShowBanner(const AdPlacement& placement, BannerAdsPosition position,
                                            const BannerSize& size) {
  const std::string id = IdFor(Format::Banner, placement.Name());
  if (id.empty()) return;
  const auto cached = placementToBanner.find(placement);
  // A banner is reused only when both position and size equal those it was created with. Bottom at
  // 320x50 asked for twice creates it once; Top at 320x50 after that destroys it and creates it
  // again.
  const bool reuse = cached != placementToBanner.end() && cached->second.first == position && cached->second.second == size;
  if (!reuse) {
    sdk_->DestroyBanner(id);
    // The old entry has to go before the emplace below, because emplace leaves an existing key
    // unchanged. The former position and size would stay recorded, and later reuse checks would
    // compare against them.
    placementToBanner.erase(placement);
    InternalCreateBanner(id, position, size);
    placementToBanner.emplace(placement, std::make_pair(position, size));
  }
  sdk_->ShowBanner(id);
}

void AppLovinAdsWrapper::InternalCreateBanner(const std::string& id, BannerAdsPosition position,
                                              const BannerSize& size) {
  sdk_->CreateBanner(id, ConvertToBannerAdPosition(position));
  if (!AppLovinSetting.IsAdaptiveBanner()) {
    sdk_->SetBannerExtraParameter(id, "adaptive_banner", "false");
    // Of the requested size only the width reaches the SDK, and only when adaptive banners are
    // off.
    sdk_->SetBannerWidth(id, static_cast<float>(size.width));
  }
  sdk_->SetBannerBackgroundColor(id, platform::sdk::MaxColor{1, 1, 1, 0});
}

void AppLovinAdsWrapper::HideBannedAd() {
  // The entry in placementToBanner stays, so the next show with the same position and size brings
  // back this banner instead of creating a new one.
  const std::string id = IdFor(Format::Banner, "");
  if (!id.empty()) sdk_->HideBanner(id);
}

void AppLovinAdsWrapper::DestroyBannerAd() {
  const std::string id = IdFor(Format::Banner, "");
  if (id.empty()) return;
  sdk_->DestroyBanner(id);
  // Must go together with the SDK's banner. If the entry stayed, the next show with the same
  // position and size would count as reuse and ask the SDK to show a banner that was destroyed.
  placementToBanner.erase(AdPlacement::Default());
}

// [SECTION] Interstitial and rewarded

bool AppLovinAdsWrapper::IsInterstitialAdReady(const std::string& place) {
  const std::string id = IdFor(Format::Interstitial, place);
  return !id.empty() && sdk_->IsInterstitialReady(id);
}

// Whether an ad is loaded is not checked here; that question belongs to IsInterstitialAdReady. The
// remembered placement is what the hidden and display-failed handlers report and load again.
void AppLovinAdsWrapper::ShowInterstitialAd(const std::string& place) {
  const std::string id = IdFor(Format::Interstitial, place);
  if (id.empty()) return;
  sdk_->ShowInterstitial(id);
  currentShowingInterstitial = AdPlacement::PlacementWithName(place);
}

bool AppLovinAdsWrapper::IsRewardedAdReady(const std::string& place) {
  const std::string id = IdFor(Format::Rewarded, place);
  return !id.empty() && sdk_->IsRewardedAdReady(id);
}

void AppLovinAdsWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                        std::function<void()> onFailed) {
  const std::string id = IdFor(Format::Rewarded, place);
  // Without an ad unit the caller hears the failure at once, and the actions of an earlier show
  // that is still pending stay untouched.
  if (id.empty()) {
    if (onFailed) onFailed();
    return;
  }
  // If an earlier show has not ended yet, its failure action runs now; the assignments below would
  // otherwise overwrite it and that caller would get no answer.
  RunRewardedFailure();
  RewardedAdCompletedOneTimeAction = std::move(onCompleted);
  RewardedAdFailed = std::move(onFailed);
  const AdPlacement& placement = AdPlacement::PlacementWithName(place);
  // Without this reset a reward earned in an earlier show of the same placement would make a
  // skipped ad count as completed.
  rewardedCompleted[placement] = false;
  sdk_->ShowRewardedAd(id);
  currentShowingRewarded = placement;
}

void AppLovinAdsWrapper::RunRewardedFailure() {
  // The action is taken out of its field before it is called, so it can run only once. It may
  // itself start another rewarded show: the fields are cleared by then, and nothing here wipes the
  // new actions afterwards.
  std::function<void()> failed = std::exchange(RewardedAdFailed, nullptr);
  RewardedAdCompletedOneTimeAction = nullptr;
  if (failed) failed();
}

void AppLovinAdsWrapper::OnRewardedHidden() {
  // Copied because the completion or failure action may start another show, which changes the
  // field while the signals and the reload below still concern this placement.
  const AdPlacement shown = currentShowingRewarded;
  const auto entry = rewardedCompleted.find(shown);
  // A placement with no entry counts as not rewarded, the same as one marked false.
  if (entry != rewardedCompleted.end() && entry->second) {
    std::function<void()> completed = std::exchange(RewardedAdCompletedOneTimeAction, nullptr);
    // Dropped before the completion action runs, so a show that earned its reward cannot also
    // report a failure later.
    RewardedAdFailed = nullptr;
    if (completed) completed();
    Fire<RewardedAdCompletedSignal>(shown.Name());
  } else {
    RunRewardedFailure();
    Fire<RewardedSkippedSignal>(shown.Name());
  }
  // The reload is requested whether the reward was earned or not, and before the closing signal
  // that ends both paths.
  InternalLoadRewarded(shown);
  Fire<RewardedAdClosedSignal>(shown.Name());
}

void AppLovinAdsWrapper::LoadRewardAds(const std::string& place) {
  InternalLoadRewarded(AdPlacement::PlacementWithName(place));
}

void AppLovinAdsWrapper::LoadInterstitialAd(const std::string& place) {
  InternalLoadInterstitialAd(AdPlacement::PlacementWithName(place));
}

// The common path for start-up, for the handlers that end a show and for LoadInterstitialAd. A
// placement without an ad unit is skipped silently.
void AppLovinAdsWrapper::InternalLoadInterstitialAd(const AdPlacement& placement) {
  const std::string id = IdFor(Format::Interstitial, placement.Name());
  if (!id.empty()) sdk_->LoadInterstitial(id);
}

void AppLovinAdsWrapper::InternalLoadRewarded(const AdPlacement& placement) {
  const std::string id = IdFor(Format::Rewarded, placement.Name());
  if (!id.empty()) sdk_->LoadRewardedAd(id);
}

// [SECTION] MREC

void AppLovinAdsWrapper::InternalShowMREC(AdViewPosition position) {
  const std::string id = MRecIdFor(position);
  if (id.empty()) return;
  Fire<MRecAdDisplayedSignal>(id);
  // The unit may have been created for, or last shown at, another position that shares it, so it
  // is moved before it becomes visible.
  sdk_->UpdateMRecPosition(id, ConvertAdViewPosition(position));
  sdk_->ShowMRec(id);
}

void AppLovinAdsWrapper::HideMREC(AdViewPosition position) {
  const std::string id = MRecIdFor(position);
  if (id.empty()) return;
  Fire<MRecAdDismissedSignal>(id);
  sdk_->HideMRec(id);
}

void AppLovinAdsWrapper::StopMRECAutoRefresh(AdViewPosition position) {
  const std::string id = MRecIdFor(position);
  if (!id.empty()) sdk_->StopMRecAutoRefresh(id);
}

void AppLovinAdsWrapper::StartMRECAutoRefresh(AdViewPosition position) {
  const std::string id = MRecIdFor(position);
  if (!id.empty()) sdk_->StartMRecAutoRefresh(id);
}

void AppLovinAdsWrapper::LoadMREC(AdViewPosition position) {
  const std::string id = MRecIdFor(position);
  if (!id.empty()) sdk_->LoadMRec(id);
}

bool AppLovinAdsWrapper::IsMRECReady(AdViewPosition position) {
  // A unit without a load result so far has no entry and counts as not ready; find keeps the query
  // from adding one.
  const auto it = idToMRecLoaded.find(MRecIdFor(position));
  return it != idToMRecLoaded.end() && it->second;
}

void AppLovinAdsWrapper::HideAllMREC() {
  // Goes by created units rather than positions, so a unit shared by two positions is hidden and
  // signalled once. The dismissed signal also goes out for units that were not on screen.
  for (const std::string& id : idMRecCreating) {
    Fire<MRecAdDismissedSignal>(id);
    sdk_->HideMRec(id);
  }
}

// [SECTION] App-open

bool AppLovinAdsWrapper::IsAOAReady() {
  const std::string id = AppLovinSetting.DefaultAOAAdId().Id();
  // The flag is checked beside the SDK's answer, because ShowAOAAds asks for the next ad right
  // after the show and that one may be ready while the current ad is still open.
  return !id.empty() && sdk_->IsAppOpenAdReady(id) && !IsShowingAOAAd;
}

void AppLovinAdsWrapper::ShowAOAAds() {
  const std::string id = AppLovinSetting.DefaultAOAAdId().Id();
  if (id.empty()) return;
  sdk_->ShowAppOpenAd(id);
  sdk_->LoadAppOpenAd(id);
}

// [SECTION] Conversions

MaxAdViewPosition AppLovinAdsWrapper::ConvertToBannerAdPosition(BannerAdsPosition position) {
  // Mapped by name instead of by a cast, so the two enums need not share numeric values. A value
  // that matches no case gives Centered, whereas ConvertAdViewPosition falls back to BottomCenter.
  switch (position) {
    case BannerAdsPosition::Top: return MaxAdViewPosition::TopCenter;
    case BannerAdsPosition::Bottom: return MaxAdViewPosition::BottomCenter;
    case BannerAdsPosition::TopLeft: return MaxAdViewPosition::TopLeft;
    case BannerAdsPosition::TopRight: return MaxAdViewPosition::TopRight;
    case BannerAdsPosition::BottomLeft: return MaxAdViewPosition::BottomLeft;
    case BannerAdsPosition::BottomRight: return MaxAdViewPosition::BottomRight;
  }
  return MaxAdViewPosition::Centered;
}

// The nine positions map one to one. The return after the switch serves only a value outside them,
// such as one cast from an unchecked integer.
MaxAdViewPosition AppLovinAdsWrapper::ConvertAdViewPosition(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopLeft: return MaxAdViewPosition::TopLeft;
    case AdViewPosition::TopCenter: return MaxAdViewPosition::TopCenter;
    case AdViewPosition::TopRight: return MaxAdViewPosition::TopRight;
    case AdViewPosition::CenterLeft: return MaxAdViewPosition::CenterLeft;
    case AdViewPosition::Centered: return MaxAdViewPosition::Centered;
    case AdViewPosition::CenterRight: return MaxAdViewPosition::CenterRight;
    case AdViewPosition::BottomLeft: return MaxAdViewPosition::BottomLeft;
    case AdViewPosition::BottomCenter: return MaxAdViewPosition::BottomCenter;
    case AdViewPosition::BottomRight: return MaxAdViewPosition::BottomRight;
  }
  return MaxAdViewPosition::BottomCenter;
}

// Copies field by field, so a field added to AdInfo keeps its default until it is also assigned
// here.
AdInfo AppLovinAdsWrapper::ConvertAdInfo(const MaxAdInfo& adInfo) {
  AdInfo info;
  info.AdUnitIdentifier = adInfo.AdUnitIdentifier;
  info.AdFormat = adInfo.AdFormat;
  info.NetworkName = adInfo.NetworkName;
  info.NetworkPlacement = adInfo.NetworkPlacement;
  info.Placement = adInfo.NetworkPlacement;
  info.CreativeIdentifier = adInfo.CreativeIdentifier;
  info.Revenue = adInfo.Revenue;
  info.RevenuePrecision = adInfo.RevenuePrecision;
  info.DspName = adInfo.DspName;
  return info;
}

}  // namespace corbelin
