/*
 * Binds the model, view and presenter types of rewards and day packs to the generic list and grid
 * adapters, which supply all the behaviour.
 */
#pragma once
// The popup's grid of day packs and each pack's list of rewards.

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "halvane/daily_reward/halvane_daily_reward_item_presenters.h"

namespace halvane {

// Named as a class of its own so it can be added as a component; Cloneable takes the class itself
// as its first argument.
class HalvaneDailyRewardItemAdapter
    : public platform::Cloneable<HalvaneDailyRewardItemAdapter,
                                 corbelin::BasicListAdapter<HalvaneDailyRewardItemModelPtr, HalvaneDailyRewardItemView,
                                                            HalvaneDailyRewardItemPresenter>> {};

class HalvaneDailyRewardPackAdapter
    : public platform::Cloneable<HalvaneDailyRewardPackAdapter,
                                 corbelin::BasicGridAdapter<HalvaneDailyRewardPackModelPtr, HalvaneDailyRewardPackView,
                                                            HalvaneDailyRewardPackPresenter>> {};

}  // namespace halvane
