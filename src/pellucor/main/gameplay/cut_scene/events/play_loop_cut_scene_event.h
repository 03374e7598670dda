#pragma once
// The game event run when the start director, or a branch that offers
// further branches, has played through: the level's loop plays behind the
// choice.

#include <memory>

#include "pellucor/main/game_event/i_game_event.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "platform/di/inject.h"

namespace pellucor {

class PlayLoopCutSceneEvent : public IGameEvent {
 public:
  using Inject = platform::Inject<LevelCutsceneManager>;
  explicit PlayLoopCutSceneEvent(std::shared_ptr<LevelCutsceneManager> levelCutsceneManager)
      : levelCutsceneManager_(std::move(levelCutsceneManager)) {}

  // Nothing when no cut scene was spawned.
  void Executor() override;

 private:
  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager_;
};

}  // namespace pellucor
