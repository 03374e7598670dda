/*
 * Matches a presenter by dynamic_cast against both home presenter types, whose full definitions
 * are included here and not in the header.
 */
#include "halvane/daily_reward/halvane_daily_reward_service.h"

#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"

namespace halvane {

bool HalvaneDailyRewardTraits::IsHomeScreen(const corbelin::IScreenPresenter& presenter) {
  return dynamic_cast<const HalvaneHomeSimpleScreenPresenter*>(&presenter) != nullptr ||
         dynamic_cast<const HalvaneHomeTapToPlayScreenPresenter*>(&presenter) != nullptr;
}

}  // namespace halvane
