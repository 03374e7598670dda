#pragma once
// The states of the DIY cooking mode's state machine. A state's
// asynchronous entry keeps the state alive until it ends.

#include <memory>

#include "halvane/others/state_machine/i_state.h"

namespace pellucor {

class IDIYState : public halvane::IState, public std::enable_shared_from_this<IDIYState> {};

}  // namespace pellucor
