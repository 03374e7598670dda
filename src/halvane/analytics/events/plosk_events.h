#pragma once
// The Plosk partner's analytics events. No factory returns them; the
// template's base presenters track ButtonClick on every button click.

#include "halvane/analytics/events/event_definition.h"
#include "halvane/analytics/plosk/button_click.h"

namespace halvane::plosk_events {

using ButtonClick = plosk::ButtonClick;
HALVANE_EVENT_1(InterstitialAdsSuccess, std::string, placement)
HALVANE_EVENT_2(LevelFailed, int, level, int, time_spent)
HALVANE_EVENT_2(LevelPassed, int, level, int, time_spent)
HALVANE_EVENT_2(LevelStart, int, level, bool, restart)
HALVANE_EVENT_2(RewardedAdsSuccess, std::string, placement, std::string, result)
HALVANE_EVENT_2(ShowInterstitialAds, bool, internet_available, std::string, placement)
HALVANE_EVENT_2(ShowRewardedAds, bool, internet_available, std::string, placement)
HALVANE_EVENT_2(UIAppear, std::string, screen_name, std::string, name)

}  // namespace halvane::plosk_events
