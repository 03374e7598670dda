#pragma once
// The states of the adopt-a-cat mode's state machine.

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class IAdoptCatState : public halvane::IState {};

}  // namespace pellucor
