#pragma once
// The game's view helpers of the daily-reward popup, bound in the main
// scene in place of the template's. The pack helper colours each day's
// pack from "DailyRewardCustomViewData"; the item helper shows an item
// reward (a skin) on the preview cat and, when such a reward is claimed,
// queues the new-item popup, whose close selects the skin and puts it on
// the cat.
//
// Both keep no state between calls. A day without a style row, or a reward
// without an entry in its day's row, fails the bind or the claim with the
// table's missing-id error. Views that are not the game's get the
// template's binding only.

#include <memory>

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "halvane/blueprints/halvane_currency_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_view_helpers.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/blueprints/daily_reward_custom_view_data_blueprint.h"
#include "pellucor/main/systems/preview_item/preview_character_system.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class DailyRewardPackViewHelper : public halvane::HalvaneDailyRewardPackViewHelper {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, halvane::HalvaneDailyRewardController,
                                  DailyRewardCustomViewDataBlueprint>;

  DailyRewardPackViewHelper(std::shared_ptr<corbelin::IGameAssets> assets,
                            std::shared_ptr<halvane::HalvaneDailyRewardController> controller,
                            std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint);

  void BindDataItem(const halvane::HalvaneDailyRewardPackModel& model, halvane::HalvaneDailyRewardPackView& view,
                    halvane::HalvaneDailyRewardPackPresenter& presenter) override;
  // The mask comes off a claimed pack.
  void OnClaimReward(halvane::HalvaneDailyRewardPackPresenter& presenter) override;

 private:
  std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint_;
};

class DailyRewardItemViewHelper : public halvane::HalvaneDailyRewardItemViewHelper {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, halvane::HalvaneDailyRewardController,
                                  halvane::HalvaneInventoryDataController, halvane::HalvaneCurrencyBlueprint,
                                  PreviewCharacterSystem, DailyRewardCustomViewDataBlueprint,
                                  corbelin::GameQueueActionContext, platform::SignalBus>;

  DailyRewardItemViewHelper(std::shared_ptr<corbelin::IGameAssets> assets,
                            std::shared_ptr<halvane::HalvaneDailyRewardController> controller,
                            std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                            std::shared_ptr<halvane::HalvaneCurrencyBlueprint> currencyBlueprint,
                            std::shared_ptr<PreviewCharacterSystem> previewCharacterSystem,
                            std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint,
                            std::shared_ptr<corbelin::GameQueueActionContext> gameQueueActionContext,
                            std::shared_ptr<platform::SignalBus> signalBus);

  // Unless claimed: the preview image shown as the reward's style says, and
  // an item reward dressed on the preview cat.
  void BindDataItem(const halvane::HalvaneDailyRewardItemModel& model, halvane::HalvaneDailyRewardItemView& view,
                    halvane::HalvaneDailyRewardItemPresenter& presenter) override;
  // Hides the reward; queues the new-item popup when the style asks for it.
  void OnClaimReward(halvane::HalvaneDailyRewardItemPresenter& presenter) override;

 private:
  const RewardItemCustomViewDataRecord& StyleOf(const halvane::HalvaneDailyRewardItemModel& model) const;

  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<halvane::HalvaneCurrencyBlueprint> currencyBlueprint_;
  std::shared_ptr<PreviewCharacterSystem> previewCharacterSystem_;
  std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint_;
  std::shared_ptr<corbelin::GameQueueActionContext> gameQueueActionContext_;
  std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace pellucor
