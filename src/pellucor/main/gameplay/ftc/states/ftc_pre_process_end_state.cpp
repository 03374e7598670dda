/*
 * Picks the state that follows a finished level and fires a single ChangeFtcStateSignal for it.
 * The two tests only read shared data and nothing is kept between levels, so their order alone
 * settles a level that passes both.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_pre_process_end_state.h"

#include <algorithm>
#include <utility>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_question_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_rating_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

FtcPreProcessEndState::FtcPreProcessEndState(std::shared_ptr<platform::SignalBus> signalBus,
                                             std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                                             std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                                             std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                             std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler)
    : signalBus_(std::move(signalBus)),
      ftcLevelDataBlueprint_(std::move(ftcLevelDataBlueprint)),
      gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
      levelDataController_(std::move(levelDataController)),
      storeRatingHandler_(std::move(storeRatingHandler)) {}

// A missing row counts as having no question, so the choice moves on to the rating test. If the
// table ends at level 20, level 26 is judged by row 20 and asks that row's question.
bool FtcPreProcessEndState::HasQuestion(int level) const {
  // The same row the rest of the level used (the last one past the table).
  const FtcLevelDataRecord* row = ftcLevelDataBlueprint_->TryGetDataByIdOrLast(level);
  return row && row->QuestionType != QuestionType::None;
}

// The rating flag is checked first and rules out every level. After that the level must be in the
// list exactly: with 4 and 10 listed, level 10 passes and level 11 does not, and an empty list
// passes none.
bool FtcPreProcessEndState::ShowRating(int level) const {
  if (storeRatingHandler_->IsRating()) return false;
  const std::vector<std::int32_t>& levels = gameplayMiscParamBlueprint_->LevelShowRatingPopup;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void FtcPreProcessEndState::Enter() {
  // Read once, so both tests judge the same level.
  const int level = levelDataController_->CurrentLevel();
  if (HasQuestion(level)) {
    signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcShowQuestionState)});
    // Returning right after the signal keeps a second request from following. A listed level that
    // also has a question therefore goes to the question, and the rating test is not run here.
    return;
  }
  if (ShowRating(level)) {
    signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcShowRatingState)});
    return;
  }
  signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcEndState)});
}

}  // namespace pellucor
