#pragma once
// The states of the main scene's game state machine. The coloring scene has
// a contract of the same name of its own; the two never meet.

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class IGameState : public halvane::IState {};

}  // namespace pellucor
