#pragma once
// The first state of a feed-the-cat level, which the main game state machine
// asks the feed-the-cat mode for when an even level begins.

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"

namespace pellucor {

class FtcStartState : public IFtcState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
