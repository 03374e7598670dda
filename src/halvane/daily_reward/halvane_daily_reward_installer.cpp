/*
 * Registers the reward-item and day-pack helpers as cached bindings, the types that the two item
 * presenters name in their Inject lists.
 */
#include "halvane/daily_reward/halvane_daily_reward_installer.h"

#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_view_helpers.h"
#include "platform/di/di_container.h"

namespace halvane {

void HalvaneDailyRewardInstaller::InstallBindings() {
  Container().Bind<HalvaneDailyRewardItemViewHelper>().AsCached();
  Container().Bind<HalvaneDailyRewardPackViewHelper>().AsCached();
}

}  // namespace halvane
