#pragma once
// What a StateMachine announces on the signal bus at every switch. Declared
// by the template's signal declarations.

#include <memory>
#include <utility>

#include "halvane/others/state_machine/i_state.h"

namespace halvane {

// A machine has entered `State` (the state current when the enter finished).
struct OnStateEnterSignal {
  explicit OnStateEnterSignal(std::shared_ptr<IState> state) : State(std::move(state)) {}
  const std::shared_ptr<IState> State;
};

// A machine has left `State`.
struct OnStateExitSignal {
  explicit OnStateExitSignal(std::shared_ptr<IState> state) : State(std::move(state)) {}
  const std::shared_ptr<IState> State;
};

}  // namespace halvane
