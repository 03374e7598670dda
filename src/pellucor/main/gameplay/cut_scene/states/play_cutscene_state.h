#pragma once
// The first state of a level's cut scene, which the main game state machine
// asks the cut-scene mode for when the player starts it from the hub.

#include "pellucor/main/gameplay/cut_scene/i_cutscene_state.h"

namespace pellucor {

class PlayCutsceneState : public ICutsceneState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
