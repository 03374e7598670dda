#pragma once
// The level's story cut scene, started from the hub: shows the cut-scene
// objects and starts the cut-scene mode; leaving destroys the cut scene's
// level object.

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class CutSceneState : public IGameState {
 public:
  using Inject = platform::Inject<platform::SignalBus, NextGameStateHandler, LevelCutsceneManager>;
  CutSceneState(std::shared_ptr<platform::SignalBus> signalBus,
                std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                std::shared_ptr<LevelCutsceneManager> levelCutsceneManager)
      : signalBus_(std::move(signalBus)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        levelCutsceneManager_(std::move(levelCutsceneManager)) {}

  void Enter() override;
  void Exit() override { levelCutsceneManager_->DestroyCurrenLevel(); }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager_;
};

}  // namespace pellucor
