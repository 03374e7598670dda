#pragma once
// The ad signals the networks and the ad policy fire on the signal bus. Each
// carries the placement it concerns; what the placement text holds (the
// caller's placement name, the network's own placement or ad-unit id, a
// format word) is up to the firing network. The load failures of the four
// formats that report them also carry the network's error message.
// AdServiceInstaller declares every one of them (AdSignalTypes), in the
// order listed there.

#include <cstddef>
#include <string>
#include <utility>

namespace corbelin {

struct BaseAdsSignal {
  BaseAdsSignal() = default;
  explicit BaseAdsSignal(std::string placement) : Placement(std::move(placement)) {}

  std::string Placement;
};

// A load failure with the network's message.
struct BaseAdsLoadFailedSignal : BaseAdsSignal {
  BaseAdsLoadFailedSignal() = default;
  BaseAdsLoadFailedSignal(std::string placement, std::string message)
      : BaseAdsSignal(std::move(placement)), Message(std::move(message)) {}

  std::string Message;
};

// [SECTION] Banner
// Shown or expanded.
struct BannerAdPresentedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// Dismissed or collapsed.
struct BannerAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct BannerAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct BannerAdLoadFailedSignal : BaseAdsLoadFailedSignal {
  using BaseAdsLoadFailedSignal::BaseAdsLoadFailedSignal;
};
struct BannerAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] Collapsible banner
struct CollapsibleBannerAdPresentedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct CollapsibleBannerAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct CollapsibleBannerAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct CollapsibleBannerAdLoadFailedSignal : BaseAdsLoadFailedSignal {
  using BaseAdsLoadFailedSignal::BaseAdsLoadFailedSignal;
};
struct CollapsibleBannerAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] MREC
struct MRecAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct MRecAdLoadFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct MRecAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct MRecAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct MRecAdDismissedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] Interstitial
// An interstitial has loaded.
struct InterstitialAdDownloadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct InterstitialAdLoadFailedSignal : BaseAdsLoadFailedSignal {
  using BaseAdsLoadFailedSignal::BaseAdsLoadFailedSignal;
};
struct InterstitialAdClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct InterstitialAdDisplayedFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct InterstitialAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct InterstitialAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An interstitial show is about to be asked of a network.
struct InterstitialAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An interstitial request passed the show rules.
struct InterstitialAdEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] Rewarded interstitial (no source fires these; they stay for subscribers)
struct RewardedInterstitialAdCompletedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardInterstitialAdSkippedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardInterstitialAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardInterstitialAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] Rewarded
struct RewardedAdLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardedAdLoadFailedSignal : BaseAdsLoadFailedSignal {
  using BaseAdsLoadFailedSignal::BaseAdsLoadFailedSignal;
};
// A rewarded ad was clicked.
struct RewardedAdLoadClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardedAdDisplayedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// The player earned the reward.
struct RewardedAdCompletedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// A rewarded ad closed without the reward.
struct RewardedSkippedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// A rewarded ad was requested.
struct RewardedAdEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// A rewarded show is about to be asked of a network.
struct RewardedAdCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// A rewarded ad was offered to the player.
struct RewardedAdOfferSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardedAdClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct RewardedAdShowFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// [SECTION] App-open
// An app-open ad is showing.
struct AppOpenFullScreenContentOpenedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An app-open ad failed to show: the show is over.
struct AppOpenFullScreenContentFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An app-open ad closed: the show is over.
struct AppOpenFullScreenContentClosedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct AppOpenLoadedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct AppOpenLoadFailedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An app-open ad may be shown now.
struct AppOpenEligibleSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
// An app-open show is about to be asked of a network.
struct AppOpenCalledSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};
struct AppOpenClickedSignal : BaseAdsSignal {
  using BaseAdsSignal::BaseAdsSignal;
};

// The app went to or came back from the background. Declared with the ad
// signals; nothing fires it yet.
struct AppStateChangeSignal {
  AppStateChangeSignal() = default;
  explicit AppStateChangeSignal(bool isBackground) : IsBackground(isBackground) {}

  bool IsBackground = false;
};

// A list of signal types.
template <class... Signals>
struct AdSignalList {
  static constexpr std::size_t kCount = sizeof...(Signals);
};

// Every ad signal, in the order the installer declares them.
using AdSignalTypes = AdSignalList<
    BannerAdPresentedSignal,
    BannerAdDismissedSignal,
    BannerAdLoadedSignal,
    BannerAdLoadFailedSignal,
    BannerAdClickedSignal,
    CollapsibleBannerAdPresentedSignal,
    CollapsibleBannerAdDismissedSignal,
    CollapsibleBannerAdLoadedSignal,
    CollapsibleBannerAdLoadFailedSignal,
    CollapsibleBannerAdClickedSignal,
    MRecAdLoadedSignal,
    MRecAdLoadFailedSignal,
    MRecAdClickedSignal,
    MRecAdDisplayedSignal,
    MRecAdDismissedSignal,
    InterstitialAdDownloadedSignal,
    InterstitialAdLoadFailedSignal,
    InterstitialAdClickedSignal,
    InterstitialAdDisplayedFailedSignal,
    InterstitialAdDisplayedSignal,
    InterstitialAdClosedSignal,
    InterstitialAdCalledSignal,
    InterstitialAdEligibleSignal,
    RewardedInterstitialAdCompletedSignal,
    RewardInterstitialAdSkippedSignal,
    RewardInterstitialAdCalledSignal,
    RewardInterstitialAdClosedSignal,
    RewardedAdLoadedSignal,
    RewardedAdLoadFailedSignal,
    RewardedAdLoadClickedSignal,
    RewardedAdDisplayedSignal,
    RewardedAdCompletedSignal,
    RewardedSkippedSignal,
    RewardedAdEligibleSignal,
    RewardedAdCalledSignal,
    RewardedAdOfferSignal,
    RewardedAdClosedSignal,
    RewardedAdShowFailedSignal,
    AppOpenFullScreenContentOpenedSignal,
    AppOpenFullScreenContentFailedSignal,
    AppOpenFullScreenContentClosedSignal,
    AppOpenLoadedSignal,
    AppOpenLoadFailedSignal,
    AppOpenEligibleSignal,
    AppOpenCalledSignal,
    AppOpenClickedSignal>;

}  // namespace corbelin
