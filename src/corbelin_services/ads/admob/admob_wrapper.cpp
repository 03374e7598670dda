/*
 * Drives app-open ads and MREC views through the mobile-ads SDK and turns its callbacks into bus
 * signals and tracked revenue events. Initialize checks the ad unit ids and then starts the SDK,
 * whose completion callback loads the first app-open ad and starts the repeating MREC pass.
 * App-open control moves between LoadAppOpenAd, OnAppOpenLoaded and ShowAOAAds around one cached
 * ad. MREC state is kept per anchor: a loading flag, the loaded view, and a slot that owns the
 * latest view and its handlers. Delayed work and SDK completion callbacks check alive_ before they
 * touch the wrapper.
 */
#include "corbelin_services/ads/admob/admob_wrapper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "corbelin_services/ads/ad_position_extensions.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/admob/admob_revenue.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

using platform::sdk::AdError;
using platform::sdk::AdValue;

// Each blank id is no ad unit; two equal non-blank ids are duplicates.
bool HasDuplicates(const Dictionary_AdPlacement_AdId& ids) {
  // With the ids "a", blank, "b", "a" the blank is passed over, `seen` grows to "a" and "b", and
  // the last entry returns true. The placement plays no part, so one unit under two placements is
  // enough.
  std::vector<std::string> seen;
  for (const auto& [placement, id] : ids) {
    const std::string unit = id.Id();
    if (unit.empty()) continue;
    if (std::find(seen.begin(), seen.end(), unit) != seen.end()) return true;
    seen.push_back(unit);
  }
  return false;
}

bool Contains(const Dictionary_AdPlacement_AdId& ids, const AdId& id) {
  return std::any_of(ids.begin(), ids.end(), [&](const auto& entry) { return entry.second == id; });
}

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended; a reference would dangle across the delay. The owner's life is not checked here, so
// `then` must carry its own guard.
platform::Task<> RunAfter(double seconds, std::function<void()> then) {
  co_await platform::Delay(seconds, platform::TimeKind::Scaled);
  then();
}

platform::Task<> LoadPasses(int intervalSecond, std::weak_ptr<bool> alive, std::function<void()> pass) {
  while (true) {
    {
      // The strong reference ends with this block, so it is not held across the wait. The check is
      // repeated each round, ahead of pass(), because the wrapper behind `pass` may be destroyed
      // during any delay.
      const std::shared_ptr<bool> stillAlive = alive.lock();
      if (!stillAlive || !*stillAlive) co_return;
    }
    pass();
    co_await platform::Delay(intervalSecond, platform::TimeKind::Scaled);
  }
}

}  // namespace

// [SECTION] The cached app-open ad

void AdMobWrapper::LoadedAppOpenAd::Init(std::shared_ptr<platform::sdk::AppOpenAd> ad,
                                         std::vector<platform::Subscription> handlers) {
  appOpenAd = std::move(ad);
  handlers_ = std::move(handlers);
  // Restarted with every new ad; a time left from the previous one would make a fresh ad count as
  // expired.
  loadedTime = platform::CurrentClock().UtcNow();
}

// The comparison is strict: an ad loaded at 10:00 is available at 13:59 and no longer at 14:00.
// UTC is used, so pausing or scaling game time does not stretch the limit.
bool AdMobWrapper::LoadedAppOpenAd::IsAoaAdAvailable() const {
  return appOpenAd != nullptr && platform::CurrentClock().UtcNow() - loadedTime < kValidFor;
}

// Checks that an ad is held but not its age, so the time limit holds only for callers that ask
// IsAoaAdAvailable first.
void AdMobWrapper::LoadedAppOpenAd::Show() {
  if (!appOpenAd) return;
  // The shown ad keeps its handlers until it is over (its close comes later).
  shown_ = std::move(appOpenAd);
  shownHandlers_ = std::move(handlers_);
  appOpenAd = nullptr;
  handlers_.clear();
  // Comes last, when the cache is already empty, so a handler that runs during the call finds no
  // ad available.
  shown_->Show();
}

// [SECTION] Start-up

AdMobWrapper::AdMobWrapper(std::shared_ptr<ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus,
                           std::shared_ptr<IAnalyticServices> analyticServices,
                           std::shared_ptr<ThirdPartiesConfig> config, std::shared_ptr<platform::sdk::MobileAdsSdk> sdk)
    : logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      sdk_(std::move(sdk)),
      settings_(config->AdSettings().AdMob()),
      loadingTimeToShowAOA_(config->AdSettings().AOAThreshHold()) {}

// A callback that still manages to lock the flag while the members are being destroyed reads false
// and does nothing.
AdMobWrapper::~AdMobWrapper() { *alive_ = false; }

// Wraps a callback that captures `this` so that it becomes a no-op once the wrapper is gone. The
// generic arguments let one helper serve the parameterless start callback and the two-argument
// load callback.
template <class F>
auto AdMobWrapper::WhileAlive(F f) const {
  return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (stillAlive && *stillAlive) f(std::forward<decltype(args)>(args)...);
  };
}

template <class Signal>
void AdMobWrapper::Fire() {
  signalBus_->Fire(Signal(""));
}

// A settings error returns before Init, so neither the SDK start nor the first loads happen. Init
// stands outside the try, so an exception from it is not reported as a settings error.
void AdMobWrapper::Initialize() {
  try {
    VerifySetting();
  } catch (const std::exception& error) {
    if (logService_) logService_->Error(std::string("AdMob app-open and MREC ads are off: ") + error.what());
    return;
  }
  Init();
}

// The first hit throws, so with duplicates in both formats only the interstitial one is reported.
// Ids are compared within one format; a unit shared by an interstitial and a rewarded placement
// passes.
void AdMobWrapper::VerifySetting() const {
  const AdId& defaultInterstitial = settings_.DefaultInterstitialAdId();
  if (!defaultInterstitial.Id().empty() && Contains(settings_.CustomInterstitialAdIds(), defaultInterstitial)) {
    throw std::invalid_argument("The default interstitial id is duplicated with custom interstitial Id");
  }
  if (HasDuplicates(settings_.CustomInterstitialAdIds())) {
    throw std::invalid_argument("There is duplicated interstitial admob ads service");
  }
  const AdId& defaultRewarded = settings_.DefaultRewardedAdId();
  if (!defaultRewarded.Id().empty() && Contains(settings_.CustomRewardedAdIds(), defaultRewarded)) {
    throw std::invalid_argument("The default rewarded id is duplicated with custom rewarded Id");
  }
  if (HasDuplicates(settings_.CustomRewardedAdIds())) {
    throw std::invalid_argument("There is duplicated Rewarded video admob ads service");
  }
}

void AdMobWrapper::Init() {
  // Set before the SDK starts, because the handlers change maps and flags without any lock and so
  // need their events on the main thread.
  sdk_->SetRaiseAdEventsOnMainThread(true);
  if (logService_) logService_->Log("AOA start init", LogLevel::LOG);
  sdk_->Initialize(WhileAlive([this] {
    if (logService_) logService_->Log("AOA finished init", LogLevel::LOG);
    LoadAppOpenAd();
    IntervalCall(5);
  }));
}

// [SECTION] App-open

void AdMobWrapper::LoadAppOpenAd() {
  // A retry or a repeated call that finds a valid ad makes no new request. An expired ad does not
  // count, so the next load replaces it.
  if (aoaAdLoadedInstance.IsAoaAdAvailable()) {
    if (logService_) logService_->Log("AOA ads was already loaded", LogLevel::LOG);
    return;
  }
  const std::string unit = settings_.AOAAdId().Id();
  sdk_->LoadAppOpenAd(
      unit, platform::sdk::AdRequest{},
      WhileAlive([this, unit](std::shared_ptr<platform::sdk::AppOpenAd> ad, std::optional<AdError> error) {
        if (error || !ad) {
          if (logService_) {
            logService_->Log("Failed to load the ad. (reason: " + (error ? error->GetMessage() : std::string()) +
                                 "), id: " + unit,
                             LogLevel::LOG);
          }
          Fire<AppOpenLoadFailedSignal>();
          // The wait is read before it is doubled, so failures in a row wait 8, 16, 32, 64 and
          // again 64 seconds, as min(128, 64) stays at 64.
          const int wait = currentAOASleepLoadingTime;
          currentAOASleepLoadingTime = std::min(currentAOASleepLoadingTime * 2, maxAOASleepLoadingTime);
          // The retry needs a guard of its own: the outer one was checked before the delay began.
          RunAfter(wait, WhileAlive([this] { LoadAppOpenAd(); })).Forget();
          return;
        }
        OnAppOpenLoaded(std::move(ad));
      }));
}

void AdMobWrapper::OnAppOpenLoaded(std::shared_ptr<platform::sdk::AppOpenAd> ad) {
  Fire<AppOpenLoadedSignal>();
  currentAOASleepLoadingTime = minAOASleepLoadingTime;
  std::vector<platform::Subscription> handlers;
  handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe([this] {
    if (logService_) logService_->Log("Displayed app open ad", LogLevel::LOG);
    Fire<AppOpenFullScreenContentOpenedSignal>();
    IsShowingAOAAd = true;
  }));
  handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
    if (logService_) logService_->Log("Closed app open ad", LogLevel::LOG);
    Fire<AppOpenFullScreenContentClosedSignal>();
    IsShowingAOAAd = false;
  }));
  handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& error) {
    if (logService_) logService_->Log("Failed to present the ad (reason: " + error.GetMessage() + ")", LogLevel::LOG);
    Fire<AppOpenFullScreenContentFailedSignal>();
  }));
  handlers.push_back(ad->OnAdImpressionRecorded.Subscribe([this] {
    if (logService_) logService_->Log("Recorded ad impression", LogLevel::LOG);
  }));
  handlers.push_back(ad->OnAdPaid.Subscribe([this](const AdValue& value) { AdMobHandlePaidEvent(value, "AOA"); }));
  // Moved only now, because the subscriptions above still read `ad`, and cached only once its
  // handlers are attached.
  aoaAdLoadedInstance.Init(std::move(ad), std::move(handlers));
}

// The flag is needed besides the cache, since the next ad may already be loaded while the current
// one is on screen.
bool AdMobWrapper::IsAOAReady() { return aoaAdLoadedInstance.IsAoaAdAvailable() && !IsShowingAOAAd; }

// Show has to come first: it empties the cache, and LoadAppOpenAd returns early while a valid ad
// is still cached.
void AdMobWrapper::ShowAOAAds() {
  aoaAdLoadedInstance.Show();
  LoadAppOpenAd();
}

// [SECTION] MREC

void AdMobWrapper::IntervalCall(int intervalSecond) {
  LoadPasses(intervalSecond, alive_, [this] { LoadAllMRec(); }).Forget();
}

void AdMobWrapper::LoadAllMRec() {
  // Repeating this is cheap, as LoadMREC skips anchors that are loaded or loading; a pass acts
  // only on those untried or last failed.
  for (const auto& [position, id] : settings_.MRECAdIds()) LoadMREC(position);
}

void AdMobWrapper::LoadMREC(AdViewPosition position) {
  if (positionToMRECBannerView.contains(position)) return;
  // The first visit creates the entry as false. References into a std::map survive later
  // insertions, so `loading` can still be set further down.
  bool& loading = positionToMRECToIsLoading[position];
  if (loading) return;
  const auto configured = settings_.MRECAdIds().find(position);
  if (configured == settings_.MRECAdIds().end()) return;
  auto view = sdk_->CreateBannerView(configured->second.Id(), platform::sdk::AdSize::MediumRectangle(),
                                     AdViewPositionExtensions::ToAdMobAdPosition(position));
  view->LoadAd(platform::sdk::AdRequest{});
  loading = true;
  // A strong pointer captured by a handler of the view's own event could keep the view alive
  // through itself.
  std::weak_ptr<platform::sdk::BannerView> weakView = view;
  MrecSlot& slot = mrecSlots_[position];
  // A view of an earlier pass that failed is dropped with its handlers.
  slot.handlers.clear();
  slot.view = view;
  std::vector<platform::Subscription>& handlers = slot.handlers;
  handlers.push_back(view->OnBannerAdLoaded.Subscribe([this, position, weakView] {
    const auto loaded = weakView.lock();
    if (!loaded) return;
    loaded->Hide();
    positionToMRECToIsLoading[position] = false;
    positionToMRECBannerView[position] = loaded;
  }));
  handlers.push_back(view->OnBannerAdLoadFailed.Subscribe(
      [this, position](const AdError&) { positionToMRECToIsLoading[position] = false; }));
  handlers.push_back(view->OnBannerAdLoaded.Subscribe([this] { Fire<MRecAdLoadedSignal>(); }));
  handlers.push_back(view->OnBannerAdLoadFailed.Subscribe([this](const AdError&) { Fire<MRecAdLoadFailedSignal>(); }));
  handlers.push_back(view->OnAdClicked.Subscribe([this] { Fire<MRecAdClickedSignal>(); }));
  handlers.push_back(view->OnAdPaid.Subscribe([this](const AdValue& value) { AdMobHandlePaidEvent(value, "MREC"); }));
}

// An anchor without a loading entry counts as not loading, and find keeps this query from adding
// one.
bool AdMobWrapper::IsMRECReady(AdViewPosition position) {
  const auto loading = positionToMRECToIsLoading.find(position);
  return positionToMRECBannerView.contains(position) &&
         (loading == positionToMRECToIsLoading.end() || !loading->second);
}

void AdMobWrapper::ShowMREC(AdViewPosition position) {
  const auto it = positionToMRECBannerView.find(position);
  if (it == positionToMRECBannerView.end()) return;
  it->second->Show();
  Fire<MRecAdDisplayedSignal>();
}

void AdMobWrapper::HideMREC(AdViewPosition position) {
  const auto it = positionToMRECBannerView.find(position);
  if (it == positionToMRECBannerView.end()) return;
  it->second->Hide();
  Fire<MRecAdDismissedSignal>();
}

void AdMobWrapper::HideAllMREC() {
  for (const auto& [position, view] : positionToMRECBannerView) HideMREC(position);
}

// [SECTION] Revenue

void AdMobWrapper::AdMobHandlePaidEvent(const AdValue& adValue, const std::string& adFormat) {
  // The placement names the format: an MREC impression reported as an
  // app-open placement would be counted as app-open revenue.
  auto event = AdMobRevenueEvent(adValue, adFormat, adFormat);
  if (analyticServices_) analyticServices_->Track(event);
  if (logService_) {
    // The log shows the raw micros: an impression worth 0.0025 units appears as 2500, while the
    // tracked event carries 0.0025.
    logService_->Log(fmt::format("Received paid event. (currency: {}, value: {}", adValue.CurrencyCode, adValue.Value),
                     LogLevel::LOG);
  }
}

}  // namespace corbelin
