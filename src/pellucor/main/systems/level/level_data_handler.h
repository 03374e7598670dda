#pragma once
// The one door through which the game's features start and pass a level:
// the start starts the play-time counter, the pass stops it and passes the
// current level with the whole seconds played (which fires LevelEndedSignal,
// moves on to the next level and saves the player data). A start is not
// reported to the level controller.

#include <memory>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/systems/level/counter_system.h"
#include "platform/di/inject.h"

namespace pellucor {

class LevelDataHandler {
 public:
  using Inject = platform::Inject<halvane::HalvaneLevelDataController, CounterSystem>;

  LevelDataHandler(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                   std::shared_ptr<CounterSystem> counterSystem);

  void StartLevel();
  void PassLevel();

 private:
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<CounterSystem> counterSystem_;
};

}  // namespace pellucor
