#pragma once
// The end of a feed-the-cat level: the hints go, the level passes with its
// time, the cat grows older by the tuning table's months (and the next
// stat header may show it), and the main game asks for the next level's
// state.

#include <memory>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"

namespace pellucor {


class FtcEndState : public IFtcState {
 public:
  using Inject = platform::Inject<platform::SignalBus, LevelDataHandler, UpdateCatStatHandler,
                                  UserLocalDataController, GameplayMiscParamBlueprint, TutorialSystem>;

  FtcEndState(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<LevelDataHandler> levelDataHandler,
              std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
              std::shared_ptr<UserLocalDataController> userLocalDataController,
              std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
              std::shared_ptr<TutorialSystem> tutorialSystem);

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
  std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler_;
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<TutorialSystem> tutorialSystem_;
};

}  // namespace pellucor
