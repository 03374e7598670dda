#pragma once
// A simulated mobile-ads SDK with the calls, ad objects and events of the
// real one: initialisation, app-open, interstitial and rewarded ads loaded
// by ad unit into ad objects, banner views (plain, MREC or collapsible by
// the request's extras), paid events in micros. It stands where the real
// SDK would; the game's ad adapters are its only callers.
//
// Every completion and event arrives later on the main thread, from the
// frame loop, after the delay its script gives in game time. Unscripted, a
// load fills and a show completes in the next frame. Every call is recorded
// in Calls().
//
// While a front end watches the full-screen ad screen (FullScreenAdScreen),
// a displayed full-screen ad stays there until the player closes it, and
// a rewarded ad earns its reward when the player watched it to the end.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/full_screen_ad_screen.h"
#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_callbacks.h"
#include "platform/sdk/mobile_ads_types.h"
#include "platform/sdk/sdk_event.h"
#include "platform/sdk/sdk_script.h"

namespace platform::sdk {

// What the simulated network does; tests change it freely.
struct MobileAdsScript {
  double initializeDelay = 0.0;
  bool initializeAnswers = true;
  OutcomeScript<LoadOutcome> appOpenLoads;
  OutcomeScript<LoadOutcome> interstitialLoads;
  OutcomeScript<LoadOutcome> rewardedLoads;
  // Every banner view: plain, MREC and collapsible.
  OutcomeScript<LoadOutcome> bannerLoads;
  OutcomeScript<ShowOutcome> appOpenShows;
  OutcomeScript<ShowOutcome> interstitialShows;
  OutcomeScript<ShowOutcome> rewardedShows;
  // Paid on every display of a full-screen ad and every load of a banner view.
  PaidRevenue revenue;
  // The width in points of a full-width banner.
  int screenWidth = 360;
};

namespace detail {
struct MobileAdsCore {
  MobileAdsScript script;
  SdkCallLog calls{"mobile-ads"};
  SdkCallbacks callbacks;
  AdValue Paid() const;
};
}  // namespace detail

// A loaded app-open, interstitial or rewarded ad. One show per ad.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  // Loaded, not shown yet and not destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Drops the ad; its events stop.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  const std::string& AdUnitId() const { return adUnitId_; }

  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdFullScreenContentClosed;
  SdkEvent<AdError> OnAdFullScreenContentFailed;
  SdkEvent<> OnAdImpressionRecorded;
  SdkEvent<> OnAdClicked;
  SdkEvent<AdValue> OnAdPaid;

 protected:
  FullScreenAd(std::shared_ptr<detail::MobileAdsCore> core, std::string adUnitId, const char* kind)
      : core_(std::move(core)), adUnitId_(std::move(adUnitId)), kind_(kind) {}
  // Runs the show from `shows`; `onReward` is called when the reward is
  // earned (rewarded ads).
  void Present(OutcomeScript<ShowOutcome>& shows, FullScreenAdScreen::Format format, std::function<void()> onReward);

  std::shared_ptr<detail::MobileAdsCore> core_;

 private:
  std::string adUnitId_;
  const char* kind_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class AppOpenAd final : public FullScreenAd {
 public:
  AppOpenAd(std::shared_ptr<detail::MobileAdsCore> core, std::string adUnitId)
      : FullScreenAd(std::move(core), std::move(adUnitId), "AppOpenAd") {}
  void Show();
};

class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd(std::shared_ptr<detail::MobileAdsCore> core, std::string adUnitId)
      : FullScreenAd(std::move(core), std::move(adUnitId), "InterstitialAd") {}
  void Show();
};

class RewardedAd final : public FullScreenAd {
 public:
  RewardedAd(std::shared_ptr<detail::MobileAdsCore> core, std::string adUnitId)
      : FullScreenAd(std::move(core), std::move(adUnitId), "RewardedAd") {}
  // `userRewardEarnedCallback` runs when the player earns the reward, before
  // the ad closes.
  void Show(std::function<void(Reward)> userRewardEarnedCallback);
};

// A banner view: created at an anchor, loaded by request, visible once
// created until hidden.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::shared_ptr<detail::MobileAdsCore> core, std::string adUnitId, AdSize size, AdPosition position)
      : core_(std::move(core)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  void SetPosition(AdPosition position);

  SdkEvent<> OnBannerAdLoaded;
  SdkEvent<AdError> OnBannerAdLoadFailed;
  SdkEvent<> OnAdFullScreenContentOpened;
  SdkEvent<> OnAdFullScreenContentClosed;
  SdkEvent<> OnAdClicked;
  SdkEvent<AdValue> OnAdPaid;

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  bool IsVisible() const { return visible_; }
  bool IsDestroyed() const { return destroyed_; }
  bool IsLoaded() const { return loaded_; }
  // Every request this view was loaded with, oldest first.
  const std::vector<AdRequest>& Requests() const { return requests_; }

 private:
  std::shared_ptr<detail::MobileAdsCore> core_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
  bool destroyed_ = false;
  bool loaded_ = false;
  std::vector<AdRequest> requests_;
};

class MobileAdsSdk {
 public:
  template <class Ad>
  using LoadCompletion = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

  MobileAdsSdk() = default;
  MobileAdsSdk(const MobileAdsSdk&) = delete;
  MobileAdsSdk& operator=(const MobileAdsSdk&) = delete;

  // The SDK's option to raise ad events on the main thread. The simulation
  // always answers on the main thread; the option is recorded.
  void SetRaiseAdEventsOnMainThread(bool onMainThread);
  bool RaisesAdEventsOnMainThread() const { return raiseOnMainThread_; }
  void Initialize(std::function<void()> initCompleteAction);
  bool IsInitialized() const { return initialized_; }

  // The completion gets the ad, or none and the error.
  void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, LoadCompletion<AppOpenAd> completion);
  void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                          LoadCompletion<InterstitialAd> completion);
  void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCompletion<RewardedAd> completion);
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position);
  // The anchored adaptive banner size at `width` for the current orientation.
  AdSize AnchoredAdaptiveBannerAdSizeForCurrentOrientation(int width) const;

  MobileAdsSettingsAsset& SettingsAsset() { return settingsAsset_; }

  // [SECTION] Script and record
  MobileAdsScript& Script() { return core_->script; }
  const SdkCallLog& Calls() const { return core_->calls; }
  SdkCallLog& Calls() { return core_->calls; }
  // Every banner view created so far, oldest first.
  const std::vector<std::shared_ptr<BannerView>>& BannerViews() const { return bannerViews_; }
  // A well-filled network with short delays, as the app uses it when told
  // to simulate ads.
  void ScriptToServe();

 private:
  template <class Ad>
  void Load(const char* call, const std::string& adUnitId, OutcomeScript<LoadOutcome>& loads,
            LoadCompletion<Ad> completion);

  std::shared_ptr<detail::MobileAdsCore> core_ = std::make_shared<detail::MobileAdsCore>();
  // Answers about the SDK itself, dropped with it (ads keep the core).
  SdkCallbacks sdkCallbacks_;
  MobileAdsSettingsAsset settingsAsset_;
  std::vector<std::shared_ptr<BannerView>> bannerViews_;
  bool raiseOnMainThread_ = false;
  bool initialized_ = false;
};

}  // namespace platform::sdk
