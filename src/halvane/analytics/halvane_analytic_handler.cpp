/*
 * Connects app signals to the analytics service. Initialize subscribes one lambda per signal; when
 * a signal fires, its lambda writes the user properties concerned, asks the factory for an event
 * and hands it to Track, the one way out for events. Track first has the factory refresh its own
 * properties, so an event follows up-to-date values. Custom events with names built here skip the
 * factory's event operations but still go through Track. The constructor's check for exactly one
 * factory is what keeps the loops over factories from sending an event twice.
 */
#include "halvane/analytics/halvane_analytic_handler.h"

#include <chrono>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/analytics/custom_event.h"
#include "platform/di/type_name.h"
#include "platform/json/date_time.h"
#include "platform/loop/frame_loop.h"

namespace halvane {
namespace {

// Edits `text` in place. `part` must not be empty, because an empty string is found at 0 again and
// again and the loop would not end.
void EraseAll(std::string& text, const std::string& part) {
  // The search restarts at the beginning after each erase, so a match formed by joining the two
  // remaining ends is removed too: "ScrScreeneen" becomes "Screen", then an empty string.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

// Prefers the clock of the current frame loop, so the date agrees with the loop's time; the system
// clock serves when no loop is current.
platform::DateTime LocalNow() {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) return platform::DateTime::LocalNow(loop->WallClock());
  return platform::DateTime::LocalNow(platform::SystemClock());
}

// Whole days between the calendar dates of two readings.
int DaysBetween(const platform::DateTime& from, const platform::DateTime& to) {
  // Dropping the time of day first makes midnight the boundary: 23:50 to 00:10 the next day is 1,
  // while 00:10 to 23:50 of one day is 0. The result is negative when `to` has the earlier date.
  const std::chrono::sys_days start(from.Date());
  const std::chrono::sys_days end(to.Date());
  return static_cast<int>((end - start).count());
}

}  // namespace

HalvaneAnalyticHandler::HalvaneAnalyticHandler(
    std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
    std::vector<std::shared_ptr<IAnalyticEventFactory>> analyticEventFactories,
    std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<HalvaneDailyRewardController> dailyRewardController,
    std::shared_ptr<HalvaneAdsController> adsController)
    : signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      analyticEventFactories_(std::move(analyticEventFactories)),
      levelDataController_(std::move(levelDataController)),
      inventoryDataController_(std::move(inventoryDataController)),
      dailyRewardController_(std::move(dailyRewardController)),
      adsController_(std::move(adsController)) {
  // The checks read the member because the parameter has already been moved from. Throwing here
  // means no handler object comes to exist with two factories, which would track each signal's
  // events twice.
  if (analyticEventFactories_.size() > 1) {
    throw std::runtime_error(
        "Error: More than one analytic event factory found. Please remove one of them (Project Setting/Script Define "
        "Symbols).");
  }
  // Without a factory the loops would run zero times and most events would vanish silently, so
  // this fails at construction instead.
  if (analyticEventFactories_.empty()) {
    throw std::runtime_error(
        "Error: No analytic event factory found. Please add one of them (PLOSK,KELVAR,TAMSEL,Orvik...) into (Project "
        "Setting/Script Define Symbols).");
  }
}

// [SECTION] Life cycle

void HalvaneAnalyticHandler::Initialize() {
  // Comes before the subscriptions, so no signal handler can track into a service that has not
  // been started.
  analyticServices_->Start();
  On<TutorialCompletionSignal>([this](const TutorialCompletionSignal& signal) {
    ForEachFactory([&](IAnalyticEventFactory& f) { Track(f.TutorialCompletion(signal.Success, signal.TutorialId)); });
  });
  On<LevelStartedSignal>([this](const LevelStartedSignal& signal) { OnLevelStarted(signal); });
  On<LevelEndedSignal>([this](const LevelEndedSignal& signal) { OnLevelEnded(signal); });
  On<LevelSkippedSignal>([this](const LevelSkippedSignal& signal) {
    ForEachFactory([&](IAnalyticEventFactory& f) { Track(f.LevelSkipped(signal.Level, signal.Time)); });
  });
  On<OnUpdateCurrencySignal>([this](const OnUpdateCurrencySignal& signal) { OnUpdateCurrency(signal); });
  On<corbelin::ScreenShowSignal>([this](const corbelin::ScreenShowSignal& signal) { OnScreenShow(signal); });
  SubscribeAdSignals();
  On<corbelin::PopupShowedSignal>([](const corbelin::PopupShowedSignal&) {});

  // Whole days from the date of the app's first open to today.
  if (dailyRewardController_) {
    // The factory only supplies the property's name; the number is worked out here, once per
    // Initialize. A first open on the 3rd and a start on the 10th give 7, and the first day itself
    // gives 0.
    const int days = DaysBetween(dailyRewardController_->GetFirstTimeOpenedDate(), LocalNow());
    ForEachFactory([&](IAnalyticEventFactory& f) { SetProperty(f.DaysPlayedProperty(), days); });
  }
}

// The handlers capture a raw `this`, so their subscriptions must not outlive this object; all the
// handles sit in one list and are dropped together.
void HalvaneAnalyticHandler::Dispose() { subscriptions_.clear(); }

// These private templates are defined in the source file because their callers are here too; a use
// from another source file would not link.
template <class Signal, class Handler>
void HalvaneAnalyticHandler::On(Handler handler) {
  subscriptions_.push_back(signalBus_->Subscribe<Signal>(std::move(handler)));
}

// Runs `step` before returning, which is why the callers' lambdas can capture the signal and
// locals by reference.
template <class Step>
void HalvaneAnalyticHandler::ForEachFactory(Step step) {
  for (const auto& factory : analyticEventFactories_) step(*factory);
}

void HalvaneAnalyticHandler::Track(const AnalyticEvent& trackedEvent) {
  // Stands before the early returns, so even a null or nameless event refreshes the properties. A
  // handler that tracks two events refreshes twice.
  for (const auto& factory : analyticEventFactories_) factory->ForceUpdateAllProperties();
  if (!trackedEvent) return;
  // The cast gives null for any other event type, and those pass on to the service; only a custom
  // event with an empty name stops here.
  if (const auto* custom = dynamic_cast<const corbelin::CustomEvent*>(trackedEvent.get());
      custom && custom->EventName.empty()) {
    return;
  }
  analyticServices_->Track(trackedEvent);
}

// Does not go through Track, so a write triggers no refresh. Handlers call it ahead of Track to
// have the value in place when the event is sent.
void HalvaneAnalyticHandler::SetProperty(const std::string& name, nlohmann::json value) {
  analyticServices_->UserProperties().Set(name, std::move(value));
}

int HalvaneAnalyticHandler::CurrentLevel() { return levelDataController_->GetCurrentLevelData()->Level; }

// Works on a copy and removes the words wherever they stand, not just at the end:
// "ScreenshotPopupPresenter" gives "Entershot".
std::string HalvaneAnalyticHandler::EnterEventName(const std::string& presenterClassName) {
  std::string name = presenterClassName;
  EraseAll(name, "Screen");
  EraseAll(name, "Popup");
  EraseAll(name, "Presenter");
  return "Enter" + name;
}

// [SECTION] Levels, currency, screens

void HalvaneAnalyticHandler::OnLevelStarted(const LevelStartedSignal& signal) {
  ForEachFactory([&](IAnalyticEventFactory& f) {
    // The property takes the level from the player's data, while the events below use the level
    // carried by the signal.
    SetProperty(f.LastLevelProperty(), levelDataController_->CurrentLevel());
    Track(f.LevelStart(signal.Level, inventoryDataController_->GetCurrencyValue("Coin")));
    // The limit is inclusive: level 50 still sends "play_level_50" after its LevelStart event,
    // level 51 sends LevelStart alone.
    if (signal.Level <= kMaxPlayLevelEvent) {
      Track(std::make_shared<corbelin::CustomEvent>(fmt::format("play_level_{}", signal.Level)));
    }
  });
}

void HalvaneAnalyticHandler::OnLevelEnded(const LevelEndedSignal& signal) {
  // Not a level of the player's data (the coloring game ends its levels as 0).
  if (signal.Level < 1) return;
  // Stays below the level test, so a level of 0 never reaches the lookup. The counts are used as
  // they stand now, so the level data must have counted this result before the signal fires;
  // otherwise a first win would show 0.
  const HalvaneLevelDataController::LevelPtr record = levelDataController_->GetLevelData(signal.Level);
  ForEachFactory([&](IAnalyticEventFactory& f) {
    SetProperty(f.LevelMaxProperty(), levelDataController_->MaxLevel());
    if (signal.IsWin) {
      Track(f.LevelWin(signal.Level, signal.Time, record->WinCount));
    } else {
      Track(f.LevelLose(signal.Level, signal.Time, record->LoseCount));
    }
    // Needs both tests: after one win, a later loss still finds WinCount at 1. Level 7 won for the
    // first time in 42 gives LevelWin(7, 42, 1), then FirstWin(7, 42); the second win gives only
    // LevelWin with count 2.
    if (signal.IsWin && record->WinCount == 1) Track(f.FirstWin(signal.Level, signal.Time));
  });
}

// Writes a property and tracks no event. An id without currency data is ignored.
void HalvaneAnalyticHandler::OnUpdateCurrency(const OnUpdateCurrencySignal& signal) {
  const auto currency = inventoryDataController_->GetCurrencyData(signal.Id);
  if (!currency) return;
  ForEachFactory([&](IAnalyticEventFactory& f) {
    if (signal.Amount <= 0) {
      // Spending is derived, not stored: 500 earned in total with 120 left means 380 spent. An
      // amount of 0 also takes this branch.
      SetProperty(f.TotalVirtualCurrencySpentProperty(), currency->TotalEarned - currency->Value);
    } else {
      SetProperty(f.TotalVirtualCurrencyEarnedProperty(), currency->TotalEarned);
    }
  });
}

void HalvaneAnalyticHandler::OnScreenShow(const corbelin::ScreenShowSignal& signal) {
  if (!signal.ScreenPresenter) return;
  // typeid is applied to the object, not the pointer, to get the presenter's own class rather than
  // the declared type.
  const std::string className = platform::ShortTypeName(typeid(*signal.ScreenPresenter));
  Track(std::make_shared<corbelin::CustomEvent>(EnterEventName(className)));
}

// [SECTION] Ads

template <class Signal>
void HalvaneAnalyticHandler::TrackOn(AnalyticEvent (IAnalyticEventFactory::*make)(const std::string&)) {
  // `make` is captured by value because the lambda runs long after TrackOn has returned. Calling
  // through the member pointer is still a virtual call, so the bound factory's override runs.
  On<Signal>([this, make](const Signal& s) {
    ForEachFactory([&](IAnalyticEventFactory& f) { Track((f.*make)(s.Placement)); });
  });
}

// The compiler picks this overload when the operation passed in takes no arguments.
template <class Signal>
void HalvaneAnalyticHandler::TrackOn(AnalyticEvent (IAnalyticEventFactory::*make)()) {
  On<Signal>([this, make](const Signal&) { ForEachFactory([&](IAnalyticEventFactory& f) { Track((f.*make)()); }); });
}

// TrackOn covers the signals whose event needs the placement or nothing; the written-out lambdas
// add properties, a level, a message, a flag or a second event.
void HalvaneAnalyticHandler::SubscribeAdSignals() {
  using namespace corbelin;  // the ad signals
  using F = IAnalyticEventFactory;
  On<InterstitialAdEligibleSignal>([this](const InterstitialAdEligibleSignal& s) {
    ForEachFactory([&](F& f) { Track(f.InterstitialEligible(s.Placement)); });
    // Sits outside the factory loop, as it does not depend on a factory. Placement "home" gives
    // "Interstitial_Eligible_home".
    Track(std::make_shared<CustomEvent>("Interstitial_Eligible_" + s.Placement));
  });
  TrackOn<InterstitialAdCalledSignal>(&F::InterstitialCalled);
  TrackOn<InterstitialAdClickedSignal>(&F::InterstitialClick);
  TrackOn<InterstitialAdDownloadedSignal>(&F::InterstitialDownloaded);
  TrackOn<InterstitialAdLoadFailedSignal>(&F::InterstitialDownloadFailed);
  On<InterstitialAdDisplayedSignal>([this](const InterstitialAdDisplayedSignal& s) {
    ForEachFactory([&](F& f) {
      SetProperty(f.LastAdsPlacementProperty(), s.Placement);
      SetProperty(f.TotalInterstitialAdsProperty(), adsController_->WatchInterstitialAds());
      Track(f.InterstitialShow(CurrentLevel(), s.Placement));
    });
    Track(std::make_shared<CustomEvent>("Interstitial_Displayed_" + s.Placement));
  });
  On<InterstitialAdClosedSignal>([this](const InterstitialAdClosedSignal& s) {
    // Passes 0 in place of a level; the current level is not read when an ad closes.
    ForEachFactory([&](F& f) { Track(f.InterstitialShowCompleted(0, s.Placement)); });
  });
  // Counts as a rewarded ad: it updates the rewarded total, not the interstitial one.
  On<RewardedInterstitialAdCompletedSignal>([this](const RewardedInterstitialAdCompletedSignal& s) {
    ForEachFactory([&](F& f) {
      SetProperty(f.LastAdsPlacementProperty(), s.Placement);
      SetProperty(f.TotalRewardedAdsProperty(), adsController_->WatchRewardedAds());
      Track(f.RewardedInterstitialAdDisplayed(CurrentLevel(), s.Placement));
    });
  });
  TrackOn<RewardedAdOfferSignal>(&F::RewardedVideoOffer);
  On<RewardedAdEligibleSignal>([this](const RewardedAdEligibleSignal& s) {
    ForEachFactory([&](F& f) { Track(f.RewardedVideoEligible(s.Placement)); });
    Track(std::make_shared<CustomEvent>("Rewarded_Eligible_" + s.Placement));
  });
  TrackOn<RewardedAdCalledSignal>(&F::RewardedVideoCalled);
  TrackOn<RewardedAdLoadClickedSignal>(&F::RewardedVideoClick);
  On<RewardedAdDisplayedSignal>([this](const RewardedAdDisplayedSignal& s) {
    ForEachFactory([&](F& f) {
      SetProperty(f.LastAdsPlacementProperty(), s.Placement);
      SetProperty(f.TotalRewardedAdsProperty(), adsController_->WatchRewardedAds());
      Track(f.RewardedVideoShow(CurrentLevel(), s.Placement));
    });
    Track(std::make_shared<CustomEvent>("Rewarded_Displayed_" + s.Placement));
  });
  // The factory has no operation for a rewarded load failure, so the failure goes through the
  // show-fail one, which keeps the message.
  On<RewardedAdLoadFailedSignal>([this](const RewardedAdLoadFailedSignal& s) {
    ForEachFactory([&](F& f) { Track(f.RewardedVideoShowFail(s.Placement, s.Message)); });
  });
  TrackOn<RewardedAdLoadedSignal>(&F::RewardedVideoDownloaded);
  On<RewardedAdCompletedSignal>([this](const RewardedAdCompletedSignal& s) {
    // Completed and skipped share one operation, and only the last argument, true here and false
    // below, tells them apart.
    ForEachFactory([&](F& f) { Track(f.RewardedVideoShowCompleted(0, s.Placement, true)); });
  });
  On<RewardedSkippedSignal>([this](const RewardedSkippedSignal& s) {
    ForEachFactory([&](F& f) { Track(f.RewardedVideoShowCompleted(0, s.Placement, false)); });
  });
  TrackOn<AppOpenFullScreenContentOpenedSignal>(&F::AppOpenFullScreenContentOpened);
  TrackOn<AppOpenFullScreenContentFailedSignal>(&F::AppOpenFullScreenContentFailed);
  TrackOn<AppOpenFullScreenContentClosedSignal>(&F::AppOpenFullScreenContentClosed);
  TrackOn<AppOpenLoadedSignal>(&F::AppOpenLoaded);
  TrackOn<AppOpenLoadFailedSignal>(&F::AppOpenLoadFailed);
  TrackOn<AppOpenEligibleSignal>(&F::AppOpenEligible);
  TrackOn<AppOpenCalledSignal>(&F::AppOpenCalled);
  TrackOn<AppOpenClickedSignal>(&F::AppOpenClicked);
}

}  // namespace halvane
