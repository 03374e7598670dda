#pragma once
// The first state of the adoption (the out-door intro cut scene), which the
// main game state machine asks the adopt-a-cat mode for at level 1.

#include "pellucor/main/gameplay/adopt_cat/i_adopt_cat_state.h"

namespace pellucor {

class IntroOutDoorState : public IAdoptCatState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
