#pragma once
// The states of the cut-scene mode's state machine.

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class ICutsceneState : public halvane::IState {};

}  // namespace pellucor
