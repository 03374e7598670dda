#pragma once
// The first state of a DIY dish, which the main game state machine asks the
// DIY mode for when the player starts cooking from the hub.

#include "pellucor/main/gameplay/diy/i_diy_state.h"

namespace pellucor {

class StartState : public IDIYState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
