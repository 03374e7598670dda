#pragma once
// The template's default ("common") analytics events, returned by
// BaseAnalyticEventFactory. The ad events carry the placement in a field
// spelled `placememt`, as the back ends have always received it.

#include "halvane/analytics/events/event_definition.h"

namespace halvane::common_events {

// [SECTION] Interstitial
HALVANE_EVENT_1(InterstitialAdEligible, std::string, placememt)
HALVANE_EVENT_2(InterstitialAdDisplayed, std::string, placememt, int, level)
HALVANE_EVENT_1(InterstitialAdClosed, std::string, placememt)
HALVANE_EVENT_1(InterstitialAdDisplayedFailed, std::string, placememt)
HALVANE_EVENT_1(InterstitialAdClicked, std::string, placememt)
HALVANE_EVENT_1(InterstitialAdDownloaded, std::string, placememt)
HALVANE_EVENT_1(InterstitialAdLoadFailed, std::string, placememt)
HALVANE_EVENT_1(InterstitialAdCalled, std::string, placememt)

// [SECTION] Rewarded
HALVANE_EVENT_1(RewardedAdEligible, std::string, placememt)
HALVANE_EVENT_1(RewardedAdOffer, std::string, placememt)
HALVANE_EVENT_1(RewardedAdLoaded, std::string, placememt)
HALVANE_EVENT_1(RewardedAdCalled, std::string, placememt)
HALVANE_EVENT_2(RewardedAdDisplayed, std::string, placememt, int, level)
HALVANE_EVENT_1(RewardedAdCompleted, std::string, placememt)
HALVANE_EVENT_1(RewardedSkipped, std::string, placememt)
// No factory operation returns these two.
HALVANE_EVENT_1(RewardedAdLoadFailed, std::string, placememt)
HALVANE_EVENT_1(RewardedAdLoadClicked, std::string, placememt)

// [SECTION] App-open
HALVANE_EVENT_0(AppOpenCalled)
HALVANE_EVENT_0(AppOpenEligible)
HALVANE_EVENT_0(AppOpenLoadFailed)
HALVANE_EVENT_0(AppOpenLoaded)
HALVANE_EVENT_0(AppOpenFullScreenContentClosed)
HALVANE_EVENT_0(AppOpenFullScreenContentFailed)
HALVANE_EVENT_0(AppOpenFullScreenContentOpened)
HALVANE_EVENT_0(AppOpenClicked)

// [SECTION] Levels, currency, tutorial
HALVANE_EVENT_2(LevelLose, int, level, int, timeSpent)
HALVANE_EVENT_2(LevelStart, int, level, int, gold)
HALVANE_EVENT_2(LevelWin, int, level, int, timeSpent)
HALVANE_EVENT_2(FirstWin, int, level, int, timeSpent)
HALVANE_EVENT_2(LevelSkipped, int, level, int, timeSpent)
HALVANE_EVENT_3(EarnVirtualCurrency, std::string, virtualCurrencyName, std::int64_t, value, std::string, source)
HALVANE_EVENT_3(SpendVirtualCurrency, std::string, virtualCurrencyName, std::int64_t, value, std::string, itemName)
HALVANE_EVENT_2(TutorialCompletion, bool, success, std::string, tutorialId)
HALVANE_EVENT_1(BuildingUnlock, bool, success)

}  // namespace halvane::common_events
