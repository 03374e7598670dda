#pragma once
// The states of the feed-the-cat mode's state machine.

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class IFtcState : public halvane::IState {};

}  // namespace pellucor
