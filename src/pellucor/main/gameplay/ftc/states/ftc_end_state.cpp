/*
 * Closes the level in one straight run on entry and then hands control back to the main game.
 * Progress and age are written before the signal is fired, so its handlers find both up to date.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"

#include <utility>

#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

FtcEndState::FtcEndState(std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<LevelDataHandler> levelDataHandler,
                         std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
                         std::shared_ptr<UserLocalDataController> userLocalDataController,
                         std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                         std::shared_ptr<TutorialSystem> tutorialSystem)
    : signalBus_(std::move(signalBus)),
      levelDataHandler_(std::move(levelDataHandler)),
      updateCatStatHandler_(std::move(updateCatStatHandler)),
      userLocalDataController_(std::move(userLocalDataController)),
      gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
      tutorialSystem_(std::move(tutorialSystem)) {}

// Nothing here remembers an earlier run: each entry passes a level and adds the months again.
// FtcStateMachine drops a request for the state that is already current, so a repeated end request
// does not run this twice.
void FtcEndState::Enter() {
  tutorialSystem_->HideAllTutorial();
  levelDataHandler_->PassLevel();
  updateCatStatHandler_->SetCanUpdateCatAge(true);
  userLocalDataController_->AddMonthToCurrentCat(gameplayMiscParamBlueprint_->MonthToAdd);
  // This is the main game's signal, not ChangeFtcStateSignal, so the feed-the-cat machine itself
  // is not asked to move.
  signalBus_->Fire(ChangeGameStateSignal{typeid(EvaluateNextGameState)});
}

}  // namespace pellucor
