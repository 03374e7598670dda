/*
 * Answers ad requests from script_: a request is noted in calls_, its outcome is picked, and
 * callbacks_ later raises the matching events. Banners and MREC views keep a ViewState per ad unit
 * and share LoadView, while the three full-screen formats share Load, IsReady and Show, told apart
 * by FullScreen. A full-screen ad has to be loaded again before each show, since Show uses up its
 * flag in loaded_. When a front end watches FullScreenAdScreen the player ends the ad; otherwise
 * the scripted duration does.
 */
#include "platform/sdk/mediation_sdk.h"

#include <utility>

#include "platform/sdk/full_screen_ad_screen.h"

namespace platform::sdk {
namespace {

std::string MediationCall(const char* name, const std::string& adUnitId) { return std::string(name) + "(" + adUnitId + ")"; }

const char* PositionName(MaxAdViewPosition position) {
  switch (position) {
    case MaxAdViewPosition::TopLeft: return "TopLeft";
    case MaxAdViewPosition::TopCenter: return "TopCenter";
    case MaxAdViewPosition::TopRight: return "TopRight";
    case MaxAdViewPosition::Centered: return "Centered";
    case MaxAdViewPosition::CenterLeft: return "CenterLeft";
    case MaxAdViewPosition::CenterRight: return "CenterRight";
    case MaxAdViewPosition::BottomLeft: return "BottomLeft";
    case MaxAdViewPosition::BottomCenter: return "BottomCenter";
    case MaxAdViewPosition::BottomRight: return "BottomRight";
  }
  return "Unknown";
}

}  // namespace

// [SECTION] Start-up

void MediationSdk::SetCreativeDebuggerEnabled(bool enabled) {
  creativeDebugger_ = enabled;
  calls_.Add(std::string("SetCreativeDebuggerEnabled(") + (enabled ? "true" : "false") + ")");
}

void MediationSdk::SetIsAgeRestrictedUser(bool restricted) {
  ageRestricted_ = restricted;
  calls_.Add(std::string("SetIsAgeRestrictedUser(") + (restricted ? "true" : "false") + ")");
}

// The log line holds the call name alone, which keeps the key out of the recorded calls.
void MediationSdk::SetSdkKey(const std::string& sdkKey) {
  sdkKey_ = sdkKey;
  calls_.Add("SetSdkKey");
}

void MediationSdk::InitializeSdk() {
  calls_.Add("InitializeSdk");
  // With answers switched off the call is logged but nothing is scheduled, so initialized_ keeps
  // its value and the event isn't raised.
  if (!script_.initializeAnswers) return;
  callbacks_.After(script_.initializeDelay, [this] {
    // Set before the event, so handlers already run with the SDK marked as initialized.
    initialized_ = true;
    OnSdkInitializedEvent.Raise();
  });
}

void MediationSdk::ShowMediationDebugger() { calls_.Add("ShowMediationDebugger"); }

// [SECTION] Banners and MREC views

void MediationSdk::CreateBanner(const std::string& adUnitId, MaxAdViewPosition position) {
  calls_.Add("CreateBanner(" + adUnitId + ", " + PositionName(position) + ")");
  ViewState& view = banners_[adUnitId];
  // Creating an ad unit again discards what was set for it, such as width or extra parameters, so
  // those setters belong after CreateBanner.
  view = ViewState{};
  view.position = position;
  // The entry has to exist when the answer arrives, because LoadView ignores ad units it can't
  // find.
  LoadView(false, adUnitId);
}

void MediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
  calls_.Add("SetBannerExtraParameter(" + adUnitId + ", " + key + ", " + value + ")");
  // The index operator adds an entry for an unknown ad unit, unlike ShowBanner and HideBanner,
  // which leave the map as it is.
  banners_[adUnitId].extraParameters[key] = value;
}

void MediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
  // The log line cuts the fraction off, so 320.7 is logged as 320, while the view keeps the full
  // value.
  calls_.Add("SetBannerWidth(" + adUnitId + ", " + std::to_string(static_cast<int>(width)) + ")");
  banners_[adUnitId].width = width;
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
  calls_.Add(MediationCall("SetBannerBackgroundColor", adUnitId));
  banners_[adUnitId].background = color;
}

void MediationSdk::ShowBanner(const std::string& adUnitId) {
  calls_.Add(MediationCall("ShowBanner", adUnitId));
  // Visibility is independent of loading: a banner can be made visible before its load is
  // answered, and LoadView doesn't touch the flag.
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.visible = true;
}

void MediationSdk::HideBanner(const std::string& adUnitId) {
  calls_.Add(MediationCall("HideBanner", adUnitId));
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.visible = false;
}

void MediationSdk::DestroyBanner(const std::string& adUnitId) {
  calls_.Add(MediationCall("DestroyBanner", adUnitId));
  // A load still pending then finds no view and raises no event, unless the ad unit has been
  // created again by that time.
  banners_.erase(adUnitId);
}

void MediationSdk::CreateMRec(const std::string& adUnitId, MaxAdViewPosition position) {
  calls_.Add("CreateMRec(" + adUnitId + ", " + PositionName(position) + ")");
  ViewState& view = mrecs_[adUnitId];
  view = ViewState{};
  view.position = position;
  LoadView(true, adUnitId);
}

void MediationSdk::UpdateMRecPosition(const std::string& adUnitId, MaxAdViewPosition position) {
  calls_.Add("UpdateMRecPosition(" + adUnitId + ", " + PositionName(position) + ")");
  if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.position = position;
}

void MediationSdk::ShowMRec(const std::string& adUnitId) {
  calls_.Add(MediationCall("ShowMRec", adUnitId));
  if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.visible = true;
}

void MediationSdk::HideMRec(const std::string& adUnitId) {
  calls_.Add(MediationCall("HideMRec", adUnitId));
  if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.visible = false;
}

void MediationSdk::LoadMRec(const std::string& adUnitId) {
  calls_.Add(MediationCall("LoadMRec", adUnitId));
  // For an ad unit without a view this still uses up one scripted outcome, but the answer is
  // dropped when it comes due.
  LoadView(true, adUnitId);
}

void MediationSdk::StartMRecAutoRefresh(const std::string& adUnitId) {
  calls_.Add(MediationCall("StartMRecAutoRefresh", adUnitId));
  // Sets the flag only; no load is started here.
  if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.autoRefresh = true;
}

void MediationSdk::StopMRecAutoRefresh(const std::string& adUnitId) {
  calls_.Add(MediationCall("StopMRecAutoRefresh", adUnitId));
  if (auto it = mrecs_.find(adUnitId); it != mrecs_.end()) it->second.autoRefresh = false;
}

// The pointer leads into the map: DestroyBanner invalidates it, and a repeated CreateBanner resets
// the state it points to. Null means the ad unit has no banner.
const MediationSdk::ViewState* MediationSdk::Banner(const std::string& adUnitId) const {
  const auto it = banners_.find(adUnitId);
  return it == banners_.end() ? nullptr : &it->second;
}

const MediationSdk::ViewState* MediationSdk::MRec(const std::string& adUnitId) const {
  const auto it = mrecs_.find(adUnitId);
  return it == mrecs_.end() ? nullptr : &it->second;
}

void MediationSdk::LoadView(bool mrec, const std::string& adUnitId) {
  // The outcome is taken at the call, not when the answer is due, so scripted outcomes match the
  // order of the calls even if their delays differ.
  const LoadOutcome outcome = (mrec ? script_.mrecLoads : script_.bannerLoads).Next();
  if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
  callbacks_.After(outcome.delay, [this, mrec, adUnitId, outcome] {
    auto& views = mrec ? mrecs_ : banners_;
    const auto it = views.find(adUnitId);
    if (it == views.end()) return;  // destroyed while loading
    if (outcome.kind == LoadOutcome::Kind::Fail) {
      // A failed reload clears the flag of a view that had loaded before, unlike Load, where a
      // failure leaves an ad that is already ready untouched.
      it->second.loaded = false;
      (mrec ? OnMRecAdLoadFailedEvent : OnBannerAdLoadFailedEvent)
          .Raise(adUnitId, MaxErrorInfo{outcome.errorCode, outcome.errorMessage});
      return;
    }
    // Last use of the iterator: the handlers raised below may destroy the view, and from here on
    // only captured copies are needed.
    it->second.loaded = true;
    MaxAdInfo info = AdInfoFor(adUnitId, mrec ? "MREC" : "BANNER");
    (mrec ? OnMRecAdLoadedEvent : OnBannerAdLoadedEvent).Raise(adUnitId, info);
    // A view is paid for on each successful load, after the loaded event; full-screen ads are paid
    // for when displayed.
    PayFor(mrec ? OnMRecAdRevenuePaidEvent : OnBannerAdRevenuePaidEvent, adUnitId, std::move(info));
  });
}

// [SECTION] Full-screen ads

void MediationSdk::LoadInterstitial(const std::string& adUnitId) {
  calls_.Add(MediationCall("LoadInterstitial", adUnitId));
  Load(FullScreen::Interstitial, adUnitId);
}
bool MediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(FullScreen::Interstitial, adUnitId);
}
void MediationSdk::ShowInterstitial(const std::string& adUnitId) {
  calls_.Add(MediationCall("ShowInterstitial", adUnitId));
  Show(FullScreen::Interstitial, adUnitId);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  calls_.Add(MediationCall("LoadRewardedAd", adUnitId));
  Load(FullScreen::Rewarded, adUnitId);
}
bool MediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(FullScreen::Rewarded, adUnitId);
}
void MediationSdk::ShowRewardedAd(const std::string& adUnitId) {
  calls_.Add(MediationCall("ShowRewardedAd", adUnitId));
  Show(FullScreen::Rewarded, adUnitId);
}

void MediationSdk::LoadAppOpenAd(const std::string& adUnitId) {
  calls_.Add(MediationCall("LoadAppOpenAd", adUnitId));
  Load(FullScreen::AppOpen, adUnitId);
}
bool MediationSdk::IsAppOpenAdReady(const std::string& adUnitId) const {
  return IsReady(FullScreen::AppOpen, adUnitId);
}
void MediationSdk::ShowAppOpenAd(const std::string& adUnitId) {
  calls_.Add(MediationCall("ShowAppOpenAd", adUnitId));
  Show(FullScreen::AppOpen, adUnitId);
}

// Each format has its own slot in loaded_, indexed by the enum value. An ad unit that never loaded
// counts as not ready, and asking adds no entry.
bool MediationSdk::IsReady(FullScreen which, const std::string& adUnitId) const {
  const auto& loaded = loaded_[static_cast<int>(which)];
  const auto it = loaded.find(adUnitId);
  return it != loaded.end() && it->second;
}

void MediationSdk::Load(FullScreen which, const std::string& adUnitId) {
  OutcomeScript<LoadOutcome>& loads = which == FullScreen::Interstitial ? script_.interstitialLoads
                                      : which == FullScreen::Rewarded   ? script_.rewardedLoads
                                                                        : script_.appOpenLoads;
  const LoadOutcome outcome = loads.Next();
  if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
  // The ad unit id is copied into the callback because the caller's string may be gone by the time
  // it runs.
  callbacks_.After(outcome.delay, [this, which, adUnitId, outcome] {
    const auto& loaded = which == FullScreen::Interstitial ? OnInterstitialLoadedEvent
                         : which == FullScreen::Rewarded   ? OnRewardedAdLoadedEvent
                                                           : OnAppOpenAdLoadedEvent;
    const auto& failed = which == FullScreen::Interstitial ? OnInterstitialLoadFailedEvent
                         : which == FullScreen::Rewarded   ? OnRewardedAdLoadFailedEvent
                                                           : OnAppOpenAdLoadFailedEvent;
    if (outcome.kind == LoadOutcome::Kind::Fail) {
      failed.Raise(adUnitId, MaxErrorInfo{outcome.errorCode, outcome.errorMessage});
      return;
    }
    // Marked ready before the event, so a loaded handler can show the ad straight away.
    loaded_[static_cast<int>(which)][adUnitId] = true;
    const char* format = which == FullScreen::Interstitial ? "INTER"
                         : which == FullScreen::Rewarded   ? "REWARDED"
                                                           : "APPOPEN";
    loaded.Raise(adUnitId, AdInfoFor(adUnitId, format));
  });
}

// Checks readiness, uses up the loaded ad, then schedules either a display failure or the sequence
// displayed, paid, clicked if scripted, reward if earned, hidden.
void MediationSdk::Show(FullScreen which, const std::string& adUnitId) {
  const char* format = which == FullScreen::Interstitial ? "INTER"
                       : which == FullScreen::Rewarded   ? "REWARDED"
                                                         : "APPOPEN";
  const auto& failedToDisplay = which == FullScreen::Interstitial ? OnInterstitialAdFailedToDisplayEvent
                                : which == FullScreen::Rewarded   ? OnRewardedAdFailedToDisplayEvent
                                                                  : OnAppOpenAdFailedToDisplayEvent;
  const MaxAdInfo info = AdInfoFor(adUnitId, format);
  if (!IsReady(which, adUnitId)) {
    // The failure is raised from a callback, not inside this call, and uses up no scripted show
    // outcome. The captured reference names a member event, so it outlives this function's locals.
    callbacks_.After(0, [&failedToDisplay, adUnitId, info] {
      failedToDisplay.Raise(adUnitId, MaxErrorInfo{-24, "The ad is not ready"}, info);
    });
    return;
  }
  // Cleared before the outcome is known: a show that fails or gets no answer also costs the loaded
  // ad, and a second show without a new load ends in the not-ready branch.
  loaded_[static_cast<int>(which)][adUnitId] = false;
  OutcomeScript<ShowOutcome>& shows = which == FullScreen::Interstitial ? script_.interstitialShows
                                      : which == FullScreen::Rewarded   ? script_.rewardedShows
                                                                        : script_.appOpenShows;
  const ShowOutcome outcome = shows.Next();
  switch (outcome.kind) {
    case ShowOutcome::Kind::NoAnswer:
      return;
    case ShowOutcome::Kind::FailToDisplay:
      callbacks_.After(outcome.delay, [&failedToDisplay, adUnitId, info, outcome] {
        failedToDisplay.Raise(adUnitId, MaxErrorInfo{-23, outcome.errorMessage}, info);
      });
      return;
    case ShowOutcome::Kind::Complete:
    case ShowOutcome::Kind::Skip:
      break;
  }
  callbacks_.After(outcome.delay, [this, which, adUnitId, info, outcome] {
    const auto& displayed = which == FullScreen::Interstitial ? OnInterstitialDisplayedEvent
                            : which == FullScreen::Rewarded   ? OnRewardedAdDisplayedEvent
                                                              : OnAppOpenAdDisplayedEvent;
    const auto& clicked = which == FullScreen::Interstitial ? OnInterstitialClickedEvent
                          : which == FullScreen::Rewarded   ? OnRewardedAdClickedEvent
                                                            : OnAppOpenAdClickedEvent;
    const auto& paid = which == FullScreen::Interstitial ? OnInterstitialAdRevenuePaidEvent
                       : which == FullScreen::Rewarded   ? OnRewardedAdRevenuePaidEvent
                                                         : OnAppOpenAdRevenuePaidEvent;
    displayed.Raise(adUnitId, info);
    PayFor(paid, adUnitId, info);
    if (outcome.clicked) clicked.Raise(adUnitId, info);
    // Ends the ad for both the watched and the unwatched path. The reward comes before the hidden
    // event, so a hidden handler can already tell whether it was earned.
    auto close = [this, which, adUnitId, info](bool rewardEarned) {
      if (which == FullScreen::Rewarded && rewardEarned) {
        OnRewardedAdReceivedRewardEvent.Raise(adUnitId, MaxReward{"coins", 1}, info);
      }
      const auto& hidden = which == FullScreen::Interstitial ? OnInterstitialHiddenEvent
                           : which == FullScreen::Rewarded   ? OnRewardedAdHiddenEvent
                                                             : OnAppOpenAdHiddenEvent;
      hidden.Raise(adUnitId, info);
    };
    FullScreenAdScreen& screen = FullScreenAdScreen::Instance();
    // Tested when the ad is displayed, not when Show was called, so a front end that starts
    // watching during the delay still gets the ad.
    if (screen.IsWatched()) {
      // On screen until the player closes it; the answers then come as usual.
      const FullScreenAdScreen::Format screenFormat = which == FullScreen::Interstitial ? FullScreenAdScreen::Format::Interstitial
                                                : which == FullScreen::Rewarded ? FullScreenAdScreen::Format::Rewarded
                                                                                : FullScreenAdScreen::Format::AppOpen;
      // The screen is one per process and may hold its callback longer than this object lives; the
      // weak pointer lets the callback notice that and leave without touching this.
      const std::weak_ptr<int> alive = lifetime_;
      screen.Show({"mediation", screenFormat, adUnitId}, [this, alive, close](bool rewardEarned) {
        if (alive.expired()) return;
        // Deferred so the events aren't raised from within the screen's Close. The player's choice
        // decides about the reward here; the scripted Complete or Skip and the duration go unused.
        callbacks_.After(0, [close, rewardEarned] { close(rewardEarned); });
      });
      return;
    }
    // With nobody watching, the script stands in for the player: Complete earns the reward of a
    // rewarded ad, and Skip only hides it.
    callbacks_.After(outcome.duration,
                     [close, outcome] { close(outcome.kind == ShowOutcome::Kind::Complete); });
  });
}

void MediationSdk::PayFor(const SdkEvent<std::string, std::optional<MaxAdInfo>>& paid, const std::string& adUnitId,
                          MaxAdInfo info) {
  if (!script_.revenue.paid) return;
  // Read again from the script, since info may have been built when Show was called and the
  // scripted value can change during the delay. The parameter is a copy, so the caller's info is
  // unaffected.
  info.Revenue = script_.revenue.value;
  // With withAdInfo off, handlers still get the event but no ad info, and so no revenue figure.
  paid.Raise(adUnitId, script_.withAdInfo ? std::optional<MaxAdInfo>(std::move(info)) : std::nullopt);
}

MaxAdInfo MediationSdk::AdInfoFor(const std::string& adUnitId, const std::string& format) const {
  MaxAdInfo info;
  info.AdUnitIdentifier = adUnitId;
  info.AdFormat = format;
  info.NetworkName = script_.revenue.networkName;
  info.NetworkPlacement = script_.networkPlacement;
  info.Placement = script_.networkPlacement;
  info.CreativeIdentifier = "standin-creative";
  info.Revenue = script_.revenue.value;
  info.RevenuePrecision = "exact";
  return info;
}

// Replaces the default outcomes so that ads load and complete with delays, and turns on the echo
// of the call log. The revenue settings and the answer switch for initialization are left as they
// are.
void MediationSdk::ScriptToServe() {
  script_.initializeDelay = 0.5;
  for (auto* loads : {&script_.bannerLoads, &script_.mrecLoads, &script_.interstitialLoads, &script_.rewardedLoads,
                      &script_.appOpenLoads}) {
    loads->SetDefault(LoadOutcome::Filled(1.0));
  }
  ShowOutcome show = ShowOutcome::Completed(3.0);
  // This is the wait before the ad is displayed; the time until an unwatched ad closes counts from
  // the display.
  show.delay = 0.2;
  for (auto* shows : {&script_.interstitialShows, &script_.rewardedShows, &script_.appOpenShows}) {
    shows->SetDefault(show);
  }
  calls_.SetEcho(true);
}

}  // namespace platform::sdk
