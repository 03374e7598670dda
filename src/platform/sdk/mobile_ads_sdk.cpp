/*
 * Plays an ad network from a script: a load or show is logged, draws its scripted outcome at once,
 * and queues a callback that later delivers the result as a completion or as events. A filled
 * full-screen load creates an ad that shares the SDK's core, so it can go on logging, queueing and
 * paying without the MobileAdsSdk object. Queued show callbacks hold the ad weakly, so its events
 * stop once the caller lets go of it, while banner views are also kept by the SDK. An ad is good
 * for one Present, whose events run from opened to closed.
 */
#include "platform/sdk/mobile_ads_sdk.h"

#include <cmath>
#include <utility>

namespace platform::sdk {

// Converts the scripted revenue to micros, so 0.0125 becomes 12500. Rounding rather than
// truncating keeps a product that lands just below a whole micro from losing one.
AdValue detail::MobileAdsCore::Paid() const {
  return AdValue{static_cast<std::int64_t>(std::llround(script.revenue.value * 1'000'000.0)), script.revenue.currency};
}

// [SECTION] Full-screen ads

void FullScreenAd::Destroy() {
  // A repeated call returns before the log, so an ad's destruction is recorded once.
  if (destroyed_) return;
  destroyed_ = true;
  core_->calls.Add(std::string(kind_) + ".Destroy(" + adUnitId_ + ")");
}

// Shared by the three full-screen formats. A refused show returns before shows.Next(), so it uses
// up no scripted outcome.
void FullScreenAd::Present(OutcomeScript<ShowOutcome>& shows, FullScreenAdScreen::Format format,
                           std::function<void()> onReward) {
  core_->calls.Add(std::string(kind_) + ".Show(" + adUnitId_ + ")");
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  auto& callbacks = core_->callbacks;
  if (!CanShowAd()) {
    // The refusal is queued too, so the handler doesn't run inside Show. A second show of a live
    // ad raises the error; a destroyed ad stays silent.
    callbacks.After(0, [weak] {
      if (auto ad = weak.lock(); ad && !ad->destroyed_) {
        ad->OnAdFullScreenContentFailed.Raise(AdError{1, "The ad has already been shown or destroyed"});
      }
    });
    return;
  }
  // Set before the outcome is known, so a show that fails or never answers also spends the ad and
  // a new one must be loaded.
  shown_ = true;
  const ShowOutcome outcome = shows.Next();
  switch (outcome.kind) {
    case ShowOutcome::Kind::NoAnswer:
      return;
    case ShowOutcome::Kind::FailToDisplay:
      callbacks.After(outcome.delay, [weak, outcome] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) {
          ad->OnAdFullScreenContentFailed.Raise(AdError{3, outcome.errorMessage});
        }
      });
      return;
    case ShowOutcome::Kind::Complete:
    case ShowOutcome::Kind::Skip:
      break;
  }
  callbacks.After(outcome.delay, [weak, outcome, format, onReward = std::move(onReward)] {
    // The locked pointer keeps the ad alive through the events below, even if a handler drops the
    // caller's last reference.
    auto ad = weak.lock();
    if (!ad || ad->destroyed_) return;
    ad->OnAdFullScreenContentOpened.Raise();
    ad->OnAdImpressionRecorded.Raise();
    if (ad->core_->script.revenue.paid) ad->OnAdPaid.Raise(ad->core_->Paid());
    if (outcome.clicked) ad->OnAdClicked.Raise();
    // Looks the ad up again because time passes between display and close. An ad destroyed in
    // between gives neither reward nor closed event; otherwise the reward comes first.
    auto close = [weak, onReward](bool rewardEarned) {
      auto shown = weak.lock();
      if (!shown || shown->destroyed_) return;
      if (rewardEarned && onReward) onReward();
      shown->OnAdFullScreenContentClosed.Raise();
    };
    FullScreenAdScreen& screen = FullScreenAdScreen::Instance();
    // With a watcher, the player decides when the ad closes and whether it was earned, so the
    // scripted duration and the choice of Complete or Skip go unused.
    if (screen.IsWatched()) {
      // On screen until the player closes it; the answers then come as usual.
      screen.Show({"mobile-ads", format, ad->adUnitId_}, [weak, close](bool rewardEarned) {
        auto shown = weak.lock();
        if (!shown) return;
        // Only queues the close, so reward and closed handlers run from the callbacks and not
        // inside the screen's own call.
        shown->core_->callbacks.After(0, [close, rewardEarned] { close(rewardEarned); });
      });
      return;
    }
    // The duration counts from display, not from Show: a delay of 0.2 and a duration of 3 close
    // the ad about 3.2 seconds after the call. Skip closes without a reward.
    ad->core_->callbacks.After(outcome.duration,
                               [close, outcome] { close(outcome.kind == ShowOutcome::Kind::Complete); });
  });
}

void AppOpenAd::Show() { Present(core_->script.appOpenShows, FullScreenAdScreen::Format::AppOpen, nullptr); }

void InterstitialAd::Show() {
  Present(core_->script.interstitialShows, FullScreenAdScreen::Format::Interstitial, nullptr);
}

void RewardedAd::Show(std::function<void(Reward)> userRewardEarnedCallback) {
  // The wrapper is itself never empty, so the caller's callback is tested inside it; passing none
  // is allowed.
  Present(core_->script.rewardedShows, FullScreenAdScreen::Format::Rewarded, [callback = std::move(userRewardEarnedCallback)] {
    if (callback) callback(Reward{"coins", 1});
  });
}

// [SECTION] Banner views

void BannerView::LoadAd(const AdRequest& request) {
  // Extras is an ordered map, so the logged keys come out sorted whatever order they were added
  // in, as in "BannerView.LoadAd(unit, a=1, b=2)".
  std::string line = "BannerView.LoadAd(" + adUnitId_;
  for (const auto& [key, value] : request.Extras) line += ", " + key + "=" + value;
  core_->calls.Add(line + ")");
  // Stored before the outcome is drawn, so Requests() also lists loads that fail or get no answer.
  requests_.push_back(request);
  const LoadOutcome outcome = core_->script.bannerLoads.Next();
  if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
  std::weak_ptr<BannerView> weak = weak_from_this();
  core_->callbacks.After(outcome.delay, [weak, outcome] {
    auto view = weak.lock();
    if (!view || view->destroyed_) return;
    // A failure leaves loaded_ alone, so a view that loaded earlier still counts as loaded after a
    // failed reload.
    if (outcome.kind == LoadOutcome::Kind::Fail) {
      view->OnBannerAdLoadFailed.Raise(AdError{outcome.errorCode, outcome.errorMessage});
      return;
    }
    view->loaded_ = true;
    view->OnBannerAdLoaded.Raise();
    // Payment follows the load and does not look at visible_, so a hidden view pays as well.
    if (view->core_->script.revenue.paid) view->OnAdPaid.Raise(view->core_->Paid());
  });
}

void BannerView::Show() {
  core_->calls.Add("BannerView.Show(" + adUnitId_ + ")");
  visible_ = true;
}

void BannerView::Hide() {
  core_->calls.Add("BannerView.Hide(" + adUnitId_ + ")");
  visible_ = false;
}

void BannerView::Destroy() {
  core_->calls.Add("BannerView.Destroy(" + adUnitId_ + ")");
  // The SDK's list still holds the view, so this flag, not the end of the object, is what silences
  // a pending load.
  destroyed_ = true;
  visible_ = false;
}

void BannerView::SetPosition(AdPosition position) {
  core_->calls.Add("BannerView.SetPosition(" + adUnitId_ + ", " + std::to_string(static_cast<int>(position)) + ")");
  position_ = position;
}

// [SECTION] The SDK

void MobileAdsSdk::SetRaiseAdEventsOnMainThread(bool onMainThread) {
  raiseOnMainThread_ = onMainThread;
  core_->calls.Add(std::string("SetRaiseAdEventsOnMainThread(") + (onMainThread ? "true" : "false") + ")");
}

void MobileAdsSdk::Initialize(std::function<void()> initCompleteAction) {
  core_->calls.Add("Initialize");
  if (!core_->script.initializeAnswers) return;
  // Queued on the SDK's own callbacks, not the core's, because the lambda captures this and ads
  // can keep the core alive longer than the SDK.
  sdkCallbacks_.After(core_->script.initializeDelay, [this, action = std::move(initCompleteAction)] {
    // Set before the action runs, so the action already sees IsInitialized() as true.
    initialized_ = true;
    if (action) action();
  });
}

template <class Ad>
void MobileAdsSdk::Load(const char* call, const std::string& adUnitId, OutcomeScript<LoadOutcome>& loads,
                        LoadCompletion<Ad> completion) {
  core_->calls.Add(std::string(call) + "(" + adUnitId + ")");
  const LoadOutcome outcome = loads.Next();
  if (outcome.kind == LoadOutcome::Kind::NoAnswer) return;
  // Captures the core instead of this, so the ad can be built without touching the SDK object. The
  // completion gets either an ad or an error, not both.
  core_->callbacks.After(outcome.delay, [core = core_, adUnitId, outcome, completion = std::move(completion)] {
    if (!completion) return;
    if (outcome.kind == LoadOutcome::Kind::Fail) {
      completion(nullptr, AdError{outcome.errorCode, outcome.errorMessage});
      return;
    }
    completion(std::make_shared<Ad>(core, adUnitId), std::nullopt);
  });
}

void MobileAdsSdk::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&, LoadCompletion<AppOpenAd> completion) {
  Load<AppOpenAd>("AppOpenAd.Load", adUnitId, core_->script.appOpenLoads, std::move(completion));
}

void MobileAdsSdk::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                                      LoadCompletion<InterstitialAd> completion) {
  Load<InterstitialAd>("InterstitialAd.Load", adUnitId, core_->script.interstitialLoads, std::move(completion));
}

void MobileAdsSdk::LoadRewardedAd(const std::string& adUnitId, const AdRequest&,
                                  LoadCompletion<RewardedAd> completion) {
  Load<RewardedAd>("RewardedAd.Load", adUnitId, core_->script.rewardedLoads, std::move(completion));
}

std::shared_ptr<BannerView> MobileAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                           AdPosition position) {
  core_->calls.Add("CreateBannerView(" + adUnitId + ", " + std::to_string(size.Width) + "x" +
                   std::to_string(size.Height) + ", " + std::to_string(static_cast<int>(position)) + ")");
  auto view = std::make_shared<BannerView>(core_, adUnitId, size, position);
  bannerViews_.push_back(view);
  return view;
}

AdSize MobileAdsSdk::AnchoredAdaptiveBannerAdSizeForCurrentOrientation(int width) const {
  // FullWidth is replaced by the scripted screen width before the height is chosen: with 360 the
  // result is 360x50, while a width of 728 gives 728x90.
  const int resolved = width == AdSize::FullWidth ? core_->script.screenWidth : width;
  return AdSize{resolved, resolved >= 728 ? 90 : 50};
}

void MobileAdsSdk::ScriptToServe() {
  auto& script = core_->script;
  script.initializeDelay = 0.5;
  // Loops over pointers so that the defaults are set on the script's own members and not on
  // copies.
  for (auto* loads : {&script.appOpenLoads, &script.interstitialLoads, &script.rewardedLoads, &script.bannerLoads}) {
    loads->SetDefault(LoadOutcome::Filled(1.0));
  }
  ShowOutcome show = ShowOutcome::Completed(3.0);
  show.delay = 0.2;
  for (auto* shows : {&script.appOpenShows, &script.interstitialShows, &script.rewardedShows}) {
    shows->SetDefault(show);
  }
  core_->calls.SetEcho(true);
}

}  // namespace platform::sdk
