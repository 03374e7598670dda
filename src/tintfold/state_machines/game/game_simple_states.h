#pragma once
// The four small coloring states: void (while a level or picture loads),
// waiting for the first tap, level completed (queues the result screens)
// and gallery picture completed.

#include <memory>
#include <utility>

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "tintfold/blueprints/mirravel_level_data_blueprint.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_user_local_data.h"
#include "tintfold/state_machines/game/i_game_state.h"

namespace tintfold {

class GameManager;

class GameVoidState : public IGameState {
 public:
  void Enter() override {}
  void Exit() override {}
};

// Selects the chosen brush, opens the coloring page and waits for its
// tap-to-start button, on the first level of a scene visit only: every
// later entry starts tracing at once.
class GameWaitingStateState : public IGameState {
 public:
  static constexpr const char* kBrushCategory = "Brush";

  using Inject = platform::Inject<platform::SignalBus, GameManager, halvane::HalvaneInventoryDataController,
                                  corbelin::IScreenManager>;
  GameWaitingStateState(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<GameManager> gameManager,
                        std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                        std::shared_ptr<corbelin::IScreenManager> screenManager)
      : signalBus_(std::move(signalBus)),
        gameManager_(std::move(gameManager)),
        inventoryDataController_(std::move(inventoryDataController)),
        screenManager_(std::move(screenManager)) {}

  void Enter() override;
  void Exit() override;
  void OnTapToStart();
  bool FirstTime() const { return firstTime_; }

 private:
  bool firstTime_ = true;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<GameManager> gameManager_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::SignalSubscription tapToStart_;
};

// The reward segment around the level just finished, and the result
// screens: the reward brush first when this level ends its segment and an
// unowned reward is left, then the level complete screen with the share of
// the segment done.
class GameLevelCompletedState : public IGameState {
 public:
  // Two running level numbers: the last level before the current one whose
  // table row lists rewards, and the first from the current one on; 0 for
  // none. Rows are found by the level table's loop rule, so every pass of
  // the table has its segments.
  struct RewardSegment {
    int start = 0;
    int end = 0;
    bool operator==(const RewardSegment&) const = default;
  };

  using Inject = platform::Inject<MirravelLevelDataController, halvane::HalvaneInventoryDataController,
                                  MirravelLevelDataBlueprint, GameManager, corbelin::GameQueueActionContext>;
  GameLevelCompletedState(std::shared_ptr<MirravelLevelDataController> levelDataController,
                          std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                          std::shared_ptr<MirravelLevelDataBlueprint> levelDataBlueprint,
                          std::shared_ptr<GameManager> gameManager,
                          std::shared_ptr<corbelin::GameQueueActionContext> queueActionContext)
      : levelDataController_(std::move(levelDataController)),
        inventoryDataController_(std::move(inventoryDataController)),
        levelDataBlueprint_(std::move(levelDataBlueprint)),
        gameManager_(std::move(gameManager)),
        queueActionContext_(std::move(queueActionContext)) {}

  RewardSegment GetCurrentRewardSegment() const;
  // The share of `segment` done at level `level`, within 0..1; 1 for an
  // empty segment.
  static float SegmentProgress(const RewardSegment& segment, int level);

  void Enter() override;
  void Exit() override {}

 private:
  const MirravelLevelDataRecord& RowOf(int level) const;

  std::shared_ptr<MirravelLevelDataController> levelDataController_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<MirravelLevelDataBlueprint> levelDataBlueprint_;
  std::shared_ptr<GameManager> gameManager_;
  std::shared_ptr<corbelin::GameQueueActionContext> queueActionContext_;
};

// Marks the picture Done and opens the gallery complete screen, whose next
// button leads to the gallery selection.
class GameGalleryCompletedState : public IGameState {
 public:
  using Inject = platform::Inject<corbelin::IScreenManager, GameManager, MirravelUserLocalData,
                                  corbelin::IHandleUserDataServices>;
  // The picture's Done is written to the device at once through the
  // player-data store (when given).
  GameGalleryCompletedState(std::shared_ptr<corbelin::IScreenManager> screenManager,
                            std::shared_ptr<GameManager> gameManager, std::shared_ptr<MirravelUserLocalData> userData,
                            std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr)
      : screenManager_(std::move(screenManager)),
        gameManager_(std::move(gameManager)),
        userData_(std::move(userData)),
        userDataServices_(std::move(userDataServices)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<GameManager> gameManager_;
  std::shared_ptr<MirravelUserLocalData> userData_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
};

}  // namespace tintfold
