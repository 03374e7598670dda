#pragma once
// The Orvik partner's analytics events, returned by
// OrvikAnalyticEventFactory in place of most common events.

#include "halvane/analytics/events/event_definition.h"

namespace halvane::orvik_events {

// [SECTION] Interstitial
HALVANE_EVENT_1(AdsIntersEligible, std::string, placement)
HALVANE_EVENT_1(AdInterShow, std::string, Placement)
HALVANE_EVENT_1(AdInterFail, std::string, errormsg)
HALVANE_EVENT_1(AdInterClick, std::string, Placement)
HALVANE_EVENT_0(AdInterDownloaded)
HALVANE_EVENT_0(AdInterCalled)
// No factory operation returns it.
HALVANE_EVENT_1(AdInterLoad, std::string, Placement)

// [SECTION] Rewarded
HALVANE_EVENT_1(AdsRewardEligible, std::string, placement)
HALVANE_EVENT_1(AdsRewardOffer, std::string, Placement)
HALVANE_EVENT_0(AdsRewardedDownloaded)
HALVANE_EVENT_0(AdsRewardedCalled)
HALVANE_EVENT_1(AdsRewardShow, std::string, Placement)
HALVANE_EVENT_1(AdsRewardClick, std::string, Placement)
HALVANE_EVENT_2(AdsRewardFail, std::string, Placement, std::string, Message)
// No factory operation returns it.
HALVANE_EVENT_1(AdsRewardComplete, std::string, Placement)

// [SECTION] Levels, currency, tutorial
// TimeCount is the number of times the level was lost.
HALVANE_EVENT_2(LevelFail, int, Level, int, TimeCount)
HALVANE_EVENT_2(LevelStart, int, Level, int, Gold)
HALVANE_EVENT_2(LevelComplete, int, Level, int, TimeSpent)
HALVANE_EVENT_2(LevelAchieved, int, Level, int, TimeSpent)
HALVANE_EVENT_2(LevelSkipped, int, Level, int, Time)
HALVANE_EVENT_3(EarnVirtualCurrency, std::string, VirtualCurrencyName, std::int64_t, Value, std::string, Source)
HALVANE_EVENT_3(SpendVirtualCurrency, std::string, VirtualCurrencyName, std::int64_t, Value, std::string, ItemName)
HALVANE_EVENT_2(GameTutorialCompletion, bool, Success, std::string, TutorialId)
HALVANE_EVENT_1(BuildingUnlock, bool, IsSuccess)

}  // namespace halvane::orvik_events
