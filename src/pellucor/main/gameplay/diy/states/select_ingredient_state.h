#pragma once
// A select step: waits for the player's pick on the cooking screen.

#include "pellucor/main/gameplay/diy/i_diy_state.h"

namespace pellucor {

class SelectIngredientState : public IDIYState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
