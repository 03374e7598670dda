/*
 * Declares eight events in a namespace of their own, so names such as LevelStart can recur in
 * other sets with different fields.
 */
#pragma once
// The Kelvar partner's analytics events. No factory returns them.

#include "halvane/analytics/events/event_definition.h"

namespace halvane::kelvar_events {

// Keys are case-sensitive text: `level` here and `Level` in the Orvik set differ.
HALVANE_EVENT_2(InterstitialShow, int, level, std::string, placement)
HALVANE_EVENT_1(InterstitialShowCompleted, std::string, placement)
HALVANE_EVENT_2(LevelLose, int, level, int, time)
HALVANE_EVENT_2(LevelSkipped, int, level, int, time)
HALVANE_EVENT_1(LevelStart, int, level)
HALVANE_EVENT_2(LevelWin, int, level, int, time)
HALVANE_EVENT_2(RewardedAdsShowCompleted, std::string, placement, std::string, result)
HALVANE_EVENT_2(RewardedVideoShow, int, level, std::string, placement)

}  // namespace halvane::kelvar_events
