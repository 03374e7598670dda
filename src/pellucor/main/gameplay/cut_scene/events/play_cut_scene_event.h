#pragma once
// The game event of the hub's play button: asks the main game state machine
// for the level's cut scene.

#include <memory>

#include "pellucor/main/game_event/base_game_event.h"

namespace pellucor {

class PlayCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};

}  // namespace pellucor
