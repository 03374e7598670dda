/*
 * Loads, shows and retires ads of the mobile-ads SDK and turns their events into signals on the
 * bus. A loaded full-screen ad is held together with its handlers, moves to shownAds_ when it is
 * shown, and is destroyed when it closes or fails to show, so the next one can load meanwhile.
 * Banner views stay in place between calls until they are destroyed. An interstitial carries its
 * own placement text, while rewarded shows share one set of fields for placement, callbacks and
 * reward. Paid events also go through TrackAdRevenue.
 */
#include "corbelin_services/ads/admob/admob_ad_service.h"

#include <algorithm>
#include <utility>

#include "corbelin_services/ads/ad_position_extensions.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/admob/admob_revenue.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "platform/core/random.h"

namespace corbelin {

using platform::sdk::AdError;
using platform::sdk::AdValue;

// The network settings are copied into config, and thirdPartiesConfig itself is not kept. The
// config, bus and SDK must not be null, as they are used unchecked; analyticServices may be, and
// then revenue is only signalled.
AdMobAdService::AdMobAdService(std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig,
                               std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<IAnalyticServices> analyticServices,
                               std::shared_ptr<platform::sdk::MobileAdsSdk> sdk)
    : config(thirdPartiesConfig->AdSettings().AdMob()),
      collapsibleBannerGuid(platform::GuidSource::Global().NewGuid().ToString()),
      signalBus_(std::move(signalBus)),
      analyticServices_(std::move(analyticServices)),
      sdk_(std::move(sdk)) {}

// Load and reward callbacks still waiting in the SDK see the cleared flag or an expired pointer
// and do nothing.
AdMobAdService::~AdMobAdService() { *alive_ = false; }

// Wraps a callback handed to the SDK, which may call it after this service is gone. The weak
// pointer does not prolong the life of the flag, and f, which captures this, runs only while the
// flag exists and is true.
template <class F>
auto AdMobAdService::WhileAlive(F f) const {
  return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (stillAlive && *stillAlive) f(std::forward<decltype(args)>(args)...);
  };
}

// The handler copies format and placement but holds a plain this, so whoever subscribes it must
// drop it before the service goes. Here the subscriptions are members of the service.
std::function<void(const AdValue&)> AdMobAdService::TrackAdRevenue(const std::string& format,
                                                                   const std::string& placement) {
  return [this, format, placement](const AdValue& value) {
    auto event = AdMobRevenueEvent(value, format, placement);
    signalBus_->Fire(AdRevenueSignal(*event));
    if (analyticServices_) analyticServices_->Track(event);
  };
}

// [SECTION] Interstitial

bool AdMobAdService::IsInterstitialAdReady(const std::string&) { return interstitialAd && interstitialAd->CanShowAd(); }

void AdMobAdService::LoadInterstitialAd(const std::string& place) {
  if (IsInterstitialAdReady(place)) return;
  sdk_->LoadInterstitialAd(
      config.DefaultInterstitialAdId().Id(), platform::sdk::AdRequest{},
      WhileAlive([this, place](std::shared_ptr<platform::sdk::InterstitialAd> ad, std::optional<AdError> error) {
        // A missing ad counts as a failure even without an error; the signal's message is then
        // empty.
        if (error || !ad) {
          signalBus_->Fire(InterstitialAdLoadFailedSignal(place, error ? error->GetMessage() : std::string()));
          return;
        }
        signalBus_->Fire(InterstitialAdDownloadedSignal(place));
        HoldInterstitial(std::move(ad));
      }));
}

// Takes over a freshly loaded ad. Two loads can be under way at once, so an unshown ad may already
// be held: its handlers are dropped first and then it is destroyed, and the newer ad takes its
// place.
void AdMobAdService::HoldInterstitial(std::shared_ptr<platform::sdk::InterstitialAd> ad) {
  interstitialHandlers_.clear();
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = std::move(ad);
  auto& bus = *signalBus_;
  // Serves only to find the ad in shownAds_ and is never dereferenced. Capturing the shared
  // pointer instead would let the ad's own handlers keep it alive.
  const platform::sdk::FullScreenAd* const self = interstitialAd.get();
  // Each ad gets its own text, still empty here and shared with its handlers. If one ad is on
  // screen for "level_end" while the next one loads, the new ad gets a new string and the close of
  // the first still reports "level_end".
  auto place = std::make_shared<std::string>();
  interstitialPlace_ = place;
  interstitialHandlers_.push_back(interstitialAd->OnAdFullScreenContentOpened.Subscribe(
      [&bus, place] { bus.Fire(InterstitialAdDisplayedSignal(*place)); }));
  interstitialHandlers_.push_back(interstitialAd->OnAdFullScreenContentClosed.Subscribe([this, &bus, place, self] {
    bus.Fire(InterstitialAdClosedSignal(*place));
    ReleaseShown(self);
  }));
  interstitialHandlers_.push_back(
      interstitialAd->OnAdFullScreenContentFailed.Subscribe([this, &bus, place, self](const AdError&) {
        bus.Fire(InterstitialAdDisplayedFailedSignal(*place));
        ReleaseShown(self);
      }));
  interstitialHandlers_.push_back(
      interstitialAd->OnAdClicked.Subscribe([&bus, place] { bus.Fire(InterstitialAdClickedSignal(*place)); }));
  interstitialHandlers_.push_back(interstitialAd->OnAdPaid.Subscribe([this, &bus, place](const AdValue& value) {
    bus.Fire(InterstitialAdEligibleSignal(*place));
    TrackAdRevenue("Interstitial", *place)(value);
  }));
}

void AdMobAdService::ShowInterstitialAd(const std::string& place) {
  if (!IsInterstitialAdReady(place)) return;
  *interstitialPlace_ = place;
  // Taking the ad out of interstitialAd makes the service not ready at once, so the next load can
  // start during the show. The move comes before Show, so an event raised inside Show already
  // finds the ad in shownAds_.
  std::shared_ptr<platform::sdk::InterstitialAd> ad = std::exchange(interstitialAd, nullptr);
  MoveToShown(ad, interstitialHandlers_);
  ad->Show();
}

void AdMobAdService::MoveToShown(std::shared_ptr<platform::sdk::FullScreenAd> ad,
                                 std::vector<platform::Subscription>& handlers) {
  // The exchange leaves the caller's vector empty; otherwise the clear() of the next load would
  // cut off the handlers of the ad on screen.
  shownAds_.push_back(ShownAd{std::move(ad), std::exchange(handlers, {})});
}

void AdMobAdService::ReleaseShown(const platform::sdk::FullScreenAd* ad) {
  const auto it = std::find_if(shownAds_.begin(), shownAds_.end(),
                               [ad](const ShownAd& shown) { return shown.ad.get() == ad; });
  // An ad that was already released is not found, so a second end event for it does nothing here.
  if (it == shownAds_.end()) return;
  // Out of the list before it is destroyed, so a show started from its own
  // handlers finds the list as it should be.
  ShownAd released = std::move(*it);
  shownAds_.erase(it);
  released.ad->Destroy();
}

// [SECTION] Rewarded

bool AdMobAdService::IsRewardedAdReady(const std::string&) { return rewardedAd && rewardedAd->CanShowAd(); }

void AdMobAdService::LoadRewardAds(const std::string& place) {
  if (IsRewardedAdReady(place)) return;
  sdk_->LoadRewardedAd(
      config.DefaultRewardedAdId().Id(), platform::sdk::AdRequest{},
      WhileAlive([this, place](std::shared_ptr<platform::sdk::RewardedAd> ad, std::optional<AdError> error) {
        if (error || !ad) {
          signalBus_->Fire(RewardedAdLoadFailedSignal(place, error ? error->GetMessage() : std::string()));
          return;
        }
        signalBus_->Fire(RewardedAdLoadedSignal(place));
        HoldRewarded(std::move(ad));
      }));
}

// Works as HoldInterstitial does, except that the handlers read rewardedPlace_ when an event
// arrives, because the placement is known only once ShowRewardedAd sets it.
void AdMobAdService::HoldRewarded(std::shared_ptr<platform::sdk::RewardedAd> ad) {
  rewardedHandlers_.clear();
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = std::move(ad);
  auto& bus = *signalBus_;
  const platform::sdk::FullScreenAd* const self = rewardedAd.get();
  rewardedHandlers_.push_back(
      rewardedAd->OnAdFullScreenContentOpened.Subscribe([this, &bus] { bus.Fire(RewardedAdDisplayedSignal(rewardedPlace_)); }));
  // A display that fails ends the show without the reward; the show-failed
  // signal is what the input lock and the paused audio wait for.
  rewardedHandlers_.push_back(rewardedAd->OnAdFullScreenContentFailed.Subscribe([this, &bus, self](const AdError&) {
    // Copied because a subscriber or onFailed may start another show, which overwrites
    // rewardedPlace_; the last signal must still name the show that failed.
    const std::string place = rewardedPlace_;
    ReleaseShown(self);
    bus.Fire(RewardedSkippedSignal(place));
    rewardedCompleted_ = nullptr;
    // Emptied before the call, so a callback that starts a new show does not have its new onFailed
    // wiped afterwards.
    if (auto failed = std::exchange(rewardedFailed_, nullptr)) failed();
    bus.Fire(RewardedAdShowFailedSignal(place));
  }));
  rewardedHandlers_.push_back(rewardedAd->OnAdFullScreenContentClosed.Subscribe([this, self] {
    // Released first, so a show started from the signals or callbacks of EndRewarded finds this ad
    // gone from the list.
    ReleaseShown(self);
    EndRewarded();
  }));
  rewardedHandlers_.push_back(
      rewardedAd->OnAdClicked.Subscribe([this, &bus] { bus.Fire(RewardedAdLoadClickedSignal(rewardedPlace_)); }));
  rewardedHandlers_.push_back(rewardedAd->OnAdPaid.Subscribe([this, &bus](const AdValue& value) {
    bus.Fire(RewardedAdEligibleSignal(rewardedPlace_));
    TrackAdRevenue("Rewarded", rewardedPlace_)(value);
  }));
}

void AdMobAdService::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                    std::function<void()> onFailed) {
  if (!IsRewardedAdReady(place)) {
    if (onFailed) onFailed();
    return;
  }
  // These fields belong to the current show and are set before Show, whose events read them.
  // Clearing rewardEarned_ keeps a reward from the previous show from counting for this one.
  rewardedPlace_ = place;
  rewardedCompleted_ = std::move(onCompleted);
  rewardedFailed_ = std::move(onFailed);
  rewardEarned_ = false;
  std::shared_ptr<platform::sdk::RewardedAd> ad = std::exchange(rewardedAd, nullptr);
  MoveToShown(ad, rewardedHandlers_);
  // The reward is only noted and signalled here; onCompleted waits in rewardedCompleted_ until the
  // ad closes.
  ad->Show(WhileAlive([this](const platform::sdk::Reward&) {
    rewardEarned_ = true;
    signalBus_->Fire(RewardedAdCompletedSignal(rewardedPlace_));
  }));
  signalBus_->Fire(RewardedAdCalledSignal(place));
}

// Settles a closed show by whether the reward came first. With it: RewardedAdClosedSignal, then
// onCompleted. Without it: RewardedSkippedSignal, onFailed, then RewardedAdClosedSignal. The
// callback of the other outcome is dropped, so at most one of the two runs.
void AdMobAdService::EndRewarded() {
  const std::string place = rewardedPlace_;
  if (rewardEarned_) {
    rewardedFailed_ = nullptr;
    signalBus_->Fire(RewardedAdClosedSignal(place));
    if (auto completed = std::exchange(rewardedCompleted_, nullptr)) completed();
    return;
  }
  rewardedCompleted_ = nullptr;
  signalBus_->Fire(RewardedSkippedSignal(place));
  if (auto failed = std::exchange(rewardedFailed_, nullptr)) failed();
  signalBus_->Fire(RewardedAdClosedSignal(place));
}

// [SECTION] Banners

void AdMobAdService::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) {
  const platform::sdk::AdPosition position = BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition);
  // An existing view is reused without a new LoadAd call and keeps its handlers, so its events are
  // not subscribed twice.
  if (bannerView) {
    bannerView->SetPosition(position);
    bannerView->Show();
    return;
  }
  bannerView = sdk_->CreateBannerView(config.DefaultBannerAdId().Id(), platform::sdk::AdSize{width, height}, position);
  auto& bus = *signalBus_;
  bannerHandlers_.clear();
  bannerHandlers_.push_back(bannerView->OnBannerAdLoaded.Subscribe([&bus] { bus.Fire(BannerAdLoadedSignal("Banner")); }));
  bannerHandlers_.push_back(bannerView->OnBannerAdLoadFailed.Subscribe(
      [&bus](const AdError& error) { bus.Fire(BannerAdLoadFailedSignal("Banner", error.GetMessage())); }));
  bannerHandlers_.push_back(
      bannerView->OnAdFullScreenContentOpened.Subscribe([&bus] { bus.Fire(BannerAdPresentedSignal("Banner")); }));
  bannerHandlers_.push_back(
      bannerView->OnAdFullScreenContentClosed.Subscribe([&bus] { bus.Fire(BannerAdDismissedSignal("Banner")); }));
  bannerHandlers_.push_back(bannerView->OnAdClicked.Subscribe([&bus] { bus.Fire(BannerAdClickedSignal("Banner")); }));
  bannerHandlers_.push_back(bannerView->OnAdPaid.Subscribe(TrackAdRevenue("Banner", "Banner")));
  // Requested after the handlers are attached, so that no load event can be missed.
  bannerView->LoadAd(platform::sdk::AdRequest{});
}

// Keeps the view, so the next ShowBannerAd can bring it back; DestroyBannerAd is what forces a new
// view and a new load.
void AdMobAdService::HideBannedAd() {
  if (bannerView) bannerView->Hide();
}

void AdMobAdService::DestroyBannerAd() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView = nullptr;
  bannerHandlers_.clear();
}

// Unlike ShowBannerAd, each call with a configured unit requests an ad, even when the view exists.
// The view is shown from the loaded handler, not from here.
void AdMobAdService::ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) {
  const std::string unit = config.CollapsibleBannerAdId().Id();
  if (unit.empty()) return;
  // With useNewGuid false the request repeats the last id, at first the one made in the
  // constructor.
  if (useNewGuid) collapsibleBannerGuid = platform::GuidSource::Global().NewGuid().ToString();
  if (!collapsibleBannerView) {
    const platform::sdk::AdSize size =
        config.IsAdaptiveBannerEnabled()
            ? sdk_->AnchoredAdaptiveBannerAdSizeForCurrentOrientation(platform::sdk::AdSize::FullWidth)
            : platform::sdk::AdSize::Banner();
    collapsibleBannerView =
        sdk_->CreateBannerView(unit, size, BannerAdsPositionExtensions::ToAdMobAdPosition(bannerAdsPosition));
    auto& bus = *signalBus_;
    collapsibleHandlers_.clear();
    collapsibleHandlers_.push_back(collapsibleBannerView->OnBannerAdLoaded.Subscribe([this, &bus] {
      bus.Fire(CollapsibleBannerAdLoadedSignal("CollapsibleBanner"));
      // A load can finish after HideCollapsibleBannerAd; the flag is false by then, so the late ad
      // does not bring the banner back.
      if (isAvailableShowCollapsibleBanner && collapsibleBannerView) collapsibleBannerView->Show();
    }));
    collapsibleHandlers_.push_back(collapsibleBannerView->OnBannerAdLoadFailed.Subscribe([&bus](const AdError& error) {
      bus.Fire(CollapsibleBannerAdLoadFailedSignal("CollapsibleBanner", error.GetMessage()));
    }));
    collapsibleHandlers_.push_back(collapsibleBannerView->OnAdFullScreenContentOpened.Subscribe(
        [&bus] { bus.Fire(CollapsibleBannerAdPresentedSignal("CollapsibleBanner")); }));
    collapsibleHandlers_.push_back(collapsibleBannerView->OnAdFullScreenContentClosed.Subscribe(
        [&bus] { bus.Fire(CollapsibleBannerAdDismissedSignal("CollapsibleBanner")); }));
    collapsibleHandlers_.push_back(collapsibleBannerView->OnAdClicked.Subscribe(
        [&bus] { bus.Fire(CollapsibleBannerAdClickedSignal("CollapsibleBanner")); }));
    collapsibleHandlers_.push_back(
        collapsibleBannerView->OnAdPaid.Subscribe(TrackAdRevenue("CollapsibleBanner", "CollapsibleBanner")));
  }
  // Set before LoadAd, so the loaded handler finds it true even if the load finishes at once.
  isAvailableShowCollapsibleBanner = true;
  platform::sdk::AdRequest request;
  request.Extras["collapsible_request_id"] = collapsibleBannerGuid;
  request.Extras["collapsible"] = bannerAdsPosition == BannerAdsPosition::Bottom ? "bottom" : "top";
  collapsibleBannerView->LoadAd(request);
}

// The flag is cleared even when no view exists; hiding the view alone would not stop a load under
// way from showing it again.
void AdMobAdService::HideCollapsibleBannerAd() {
  isAvailableShowCollapsibleBanner = false;
  if (collapsibleBannerView) collapsibleBannerView->Hide();
}

// Dropping the view makes the next ShowCollapsibleBannerAd create one, with its size and anchor
// chosen anew and its handlers attached again.
void AdMobAdService::DestroyCollapsibleBannerAd() {
  if (!collapsibleBannerView) return;
  collapsibleBannerView->Destroy();
  collapsibleBannerView = nullptr;
  collapsibleHandlers_.clear();
}

}  // namespace corbelin
