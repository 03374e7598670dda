#pragma once
// A simulated ad-mediation SDK with the calls and callbacks of the real one
// (start-up with an SDK key, banner and MREC views by ad unit, interstitial,
// rewarded and app-open ads by ad unit, paid-impression callbacks). It
// stands where the real SDK would: the game's ad adapter is its only
// caller, and swapping this file for the real SDK's binding is all a phone
// build would change.
//
// Every callback arrives later on the main thread, from the frame loop
// (SdkCallbacks), after the delay its script gives in game time. What
// happens is scripted (MediationScript): loads that fill, fail or never
// answer; shows that complete, are skipped, fail to display or never
// answer; the revenue each impression pays. Unscripted, a load fills and a
// show completes in the next frame. Every call is recorded in Calls(); the
// SDK key is kept but never recorded or logged.
//
// While a front end watches the full-screen ad screen (FullScreenAdScreen),
// a displayed full-screen ad stays there until the player closes it, and
// a rewarded ad earns its reward when the player watched it to the end.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_callbacks.h"
#include "platform/sdk/sdk_event.h"
#include "platform/sdk/sdk_script.h"

namespace platform::sdk {

// The network's description of one ad, sent with every callback.
struct MaxAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0.0;  // US dollars
  std::string RevenuePrecision;
  std::string DspName;
};

struct MaxErrorInfo {
  int Code = 0;
  std::string Message;
};

struct MaxReward {
  std::string Label;
  int Amount = 0;
};

// The network's anchors of banner and MREC views.
enum class MaxAdViewPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

struct MaxColor {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const MaxColor&, const MaxColor&) = default;
};

// What the simulated network does; tests change it freely.
struct MediationScript {
  // Game seconds from InitializeSdk to the initialised callback; no answer
  // at all when `initializeAnswers` is false.
  double initializeDelay = 0.0;
  bool initializeAnswers = true;

  OutcomeScript<LoadOutcome> bannerLoads;
  OutcomeScript<LoadOutcome> mrecLoads;
  OutcomeScript<LoadOutcome> interstitialLoads;
  OutcomeScript<LoadOutcome> rewardedLoads;
  OutcomeScript<LoadOutcome> appOpenLoads;
  OutcomeScript<ShowOutcome> interstitialShows;
  OutcomeScript<ShowOutcome> rewardedShows;
  OutcomeScript<ShowOutcome> appOpenShows;

  // Paid on every display of a full-screen ad and every load of a banner
  // or MREC view. Without an ad-info record when `withAdInfo` is false.
  PaidRevenue revenue;
  bool withAdInfo = true;
  // The placement the network reports for every ad.
  std::string networkPlacement = "standin_placement";
};

class MediationSdk {
 public:
  MediationSdk() = default;
  MediationSdk(const MediationSdk&) = delete;
  MediationSdk& operator=(const MediationSdk&) = delete;

  // [SECTION] Start-up
  void SetCreativeDebuggerEnabled(bool enabled);
  void SetIsAgeRestrictedUser(bool restricted);
  // Kept for the network; never recorded.
  void SetSdkKey(const std::string& sdkKey);
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  void ShowMediationDebugger();
  SdkEvent<> OnSdkInitializedEvent;

  // [SECTION] Banners (loaded by the network when created)
  void CreateBanner(const std::string& adUnitId, MaxAdViewPosition position);
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  void SetBannerWidth(const std::string& adUnitId, float width);
  void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);
  SdkEvent<std::string, MaxAdInfo> OnBannerAdLoadedEvent;
  SdkEvent<std::string, MaxErrorInfo> OnBannerAdLoadFailedEvent;
  SdkEvent<std::string, MaxAdInfo> OnBannerAdClickedEvent;
  SdkEvent<std::string, MaxAdInfo> OnBannerAdExpandedEvent;
  SdkEvent<std::string, MaxAdInfo> OnBannerAdCollapsedEvent;

  // [SECTION] MREC views (loaded by the network when created)
  void CreateMRec(const std::string& adUnitId, MaxAdViewPosition position);
  void UpdateMRecPosition(const std::string& adUnitId, MaxAdViewPosition position);
  void ShowMRec(const std::string& adUnitId);
  void HideMRec(const std::string& adUnitId);
  void LoadMRec(const std::string& adUnitId);
  void StartMRecAutoRefresh(const std::string& adUnitId);
  void StopMRecAutoRefresh(const std::string& adUnitId);
  SdkEvent<std::string, MaxAdInfo> OnMRecAdLoadedEvent;
  SdkEvent<std::string, MaxErrorInfo> OnMRecAdLoadFailedEvent;
  SdkEvent<std::string, MaxAdInfo> OnMRecAdClickedEvent;

  // [SECTION] Interstitials
  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId);
  SdkEvent<std::string, MaxAdInfo> OnInterstitialLoadedEvent;
  SdkEvent<std::string, MaxErrorInfo> OnInterstitialLoadFailedEvent;
  SdkEvent<std::string, MaxAdInfo> OnInterstitialDisplayedEvent;
  SdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnInterstitialAdFailedToDisplayEvent;
  SdkEvent<std::string, MaxAdInfo> OnInterstitialClickedEvent;
  SdkEvent<std::string, MaxAdInfo> OnInterstitialHiddenEvent;

  // [SECTION] Rewarded ads
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId);
  SdkEvent<std::string, MaxAdInfo> OnRewardedAdLoadedEvent;
  SdkEvent<std::string, MaxErrorInfo> OnRewardedAdLoadFailedEvent;
  SdkEvent<std::string, MaxAdInfo> OnRewardedAdDisplayedEvent;
  SdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnRewardedAdFailedToDisplayEvent;
  SdkEvent<std::string, MaxAdInfo> OnRewardedAdClickedEvent;
  SdkEvent<std::string, MaxReward, MaxAdInfo> OnRewardedAdReceivedRewardEvent;
  SdkEvent<std::string, MaxAdInfo> OnRewardedAdHiddenEvent;

  // [SECTION] App-open ads
  void LoadAppOpenAd(const std::string& adUnitId);
  bool IsAppOpenAdReady(const std::string& adUnitId) const;
  void ShowAppOpenAd(const std::string& adUnitId);
  SdkEvent<std::string, MaxAdInfo> OnAppOpenAdLoadedEvent;
  SdkEvent<std::string, MaxErrorInfo> OnAppOpenAdLoadFailedEvent;
  SdkEvent<std::string, MaxAdInfo> OnAppOpenAdDisplayedEvent;
  SdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnAppOpenAdFailedToDisplayEvent;
  SdkEvent<std::string, MaxAdInfo> OnAppOpenAdClickedEvent;
  SdkEvent<std::string, MaxAdInfo> OnAppOpenAdHiddenEvent;

  // [SECTION] Paid impressions: the ad unit and, when the network sends one,
  // the ad-info record.
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnBannerAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnMRecAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnInterstitialAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnRewardedAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnAppOpenAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnCrossPromoAdRevenuePaidEvent;
  SdkEvent<std::string, std::optional<MaxAdInfo>> OnRewardedInterstitialAdRevenuePaidEvent;

  // [SECTION] Script and record
  MediationScript& Script() { return script_; }
  const SdkCallLog& Calls() const { return calls_; }
  SdkCallLog& Calls() { return calls_; }
  bool HasSdkKey() const { return !sdkKey_.empty(); }
  bool CreativeDebuggerEnabled() const { return creativeDebugger_; }
  bool IsAgeRestrictedUser() const { return ageRestricted_; }

  struct ViewState {
    MaxAdViewPosition position = MaxAdViewPosition::BottomCenter;
    bool visible = false;
    bool loaded = false;
    bool autoRefresh = true;
    float width = 0;
    std::optional<MaxColor> background;
    std::map<std::string, std::string> extraParameters;
  };
  // The banner or MREC view of an ad unit, when created.
  const ViewState* Banner(const std::string& adUnitId) const;
  const ViewState* MRec(const std::string& adUnitId) const;

  // The ad info the network sends for an ad of this unit and format.
  MaxAdInfo AdInfoFor(const std::string& adUnitId, const std::string& format) const;

  // A well-filled network with short delays, as the app uses it when told
  // to simulate ads.
  void ScriptToServe();

 private:
  enum class FullScreen { Interstitial, Rewarded, AppOpen };
  void Load(FullScreen which, const std::string& adUnitId);
  void Show(FullScreen which, const std::string& adUnitId);
  bool IsReady(FullScreen which, const std::string& adUnitId) const;
  void LoadView(bool mrec, const std::string& adUnitId);
  void PayFor(const SdkEvent<std::string, std::optional<MaxAdInfo>>& paid, const std::string& adUnitId,
              MaxAdInfo info);

  MediationScript script_;
  SdkCallLog calls_{"mediation"};
  SdkCallbacks callbacks_;
  std::string sdkKey_;
  bool initialized_ = false;
  bool creativeDebugger_ = false;
  bool ageRestricted_ = false;
  std::map<std::string, ViewState> banners_;
  std::map<std::string, ViewState> mrecs_;
  // Ad units holding a loaded full-screen ad, per format.
  std::map<std::string, bool> loaded_[3];
  // Expires with the SDK, for an ad the player closes after it is gone.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace platform::sdk
