#pragma once
// The Tamsel partner's analytics events. No factory returns them.

#include "halvane/analytics/events/event_definition.h"

namespace halvane::tamsel_events {

// [SECTION] Ads
HALVANE_EVENT_1(AdInterCalled, std::string, Placement)
HALVANE_EVENT_1(AdInterClick, std::string, Placement)
HALVANE_EVENT_1(AdInterLoad, std::string, Placement)
HALVANE_EVENT_1(AdInterShow, std::string, Placement)
HALVANE_EVENT_1(AdsRewardClick, std::string, Placement)
HALVANE_EVENT_1(AdsRewardComplete, std::string, Placement)
HALVANE_EVENT_1(AdsRewardedCalled, std::string, Placement)
HALVANE_EVENT_1(AdsRewardOffer, std::string, Placement)
HALVANE_EVENT_1(AdsRewardShow, std::string, Placement)
HALVANE_EVENT_1(AdInterFail, std::string, errormsg)
HALVANE_EVENT_0(AdInterRequest)
HALVANE_EVENT_0(AdsRewardedLoaded)
HALVANE_EVENT_2(AdsRewardFail, std::string, Placement, std::string, Message)
HALVANE_EVENT_2(LevelSkipped, int, Level, int, Time)

// [SECTION] The same names and fields as the Plosk set
HALVANE_EVENT_2(ButtonClick, std::string, screen_name, std::string, name)
HALVANE_EVENT_1(InterstitialAdsSuccess, std::string, placement)
HALVANE_EVENT_2(LevelFailed, int, level, int, time_spent)
HALVANE_EVENT_2(LevelPassed, int, level, int, time_spent)
HALVANE_EVENT_2(LevelStart, int, level, bool, restart)
HALVANE_EVENT_2(RewardedAdsSuccess, std::string, placement, std::string, result)
HALVANE_EVENT_2(ShowInterstitialAds, bool, internet_available, std::string, placement)
HALVANE_EVENT_2(ShowRewardedAds, bool, internet_available, std::string, placement)
HALVANE_EVENT_2(UIAppear, std::string, screen_name, std::string, name)

}  // namespace halvane::tamsel_events
