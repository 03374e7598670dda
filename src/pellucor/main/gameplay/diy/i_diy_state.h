#pragma once
// The states of the DIY cooking mode's state machine.

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class IDIYState : public halvane::IState {};

}  // namespace pellucor
