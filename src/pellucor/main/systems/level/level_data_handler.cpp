/*
 * Ties the play-time counter to the level controller, so that passing a level takes its duration
 * from the counter.
 */
#include "pellucor/main/systems/level/level_data_handler.h"

#include <utility>

namespace pellucor {

LevelDataHandler::LevelDataHandler(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                   std::shared_ptr<CounterSystem> counterSystem)
    : levelDataController_(std::move(levelDataController)), counterSystem_(std::move(counterSystem)) {}

void LevelDataHandler::StartLevel() { counterSystem_->StartTimeCounter(); }

void LevelDataHandler::PassLevel() {
  // Must come before TotalTime(), which holds the result of the previous stop until this call.
  counterSystem_->StopTimeCounter();
  levelDataController_->PassCurrentLevel(counterSystem_->TotalTime());
}

}  // namespace pellucor
