#include "halvane/daily_reward/halvane_daily_reward_service.h"

namespace halvane {

bool HalvaneDailyRewardTraits::IsHomeScreen(const corbelin::IScreenPresenter&) { return false; }

}  // namespace halvane
