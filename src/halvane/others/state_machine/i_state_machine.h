#pragma once
// The contract of a mode's state machine and the state types it is driven by.

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "halvane/others/state_machine/i_state.h"

namespace halvane {

// A state's concrete runtime type: the key under which a machine holds it and
// what a mode's change-state signal carries.
using StateType = std::type_index;

template <class TState>
StateType StateTypeOf() {
  return StateType(typeid(TState));
}

// The concrete runtime type of `state`.
inline StateType StateTypeOf(const IState& state) {
  return StateType(typeid(state));
}

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  // The state entered last; null before the first transition.
  virtual std::shared_ptr<IState> CurrentState() const = 0;
  // Moves to the state held under `stateType`; a type the machine does not
  // hold is ignored.
  virtual void TransitionTo(StateType stateType) = 0;
};

}  // namespace halvane
