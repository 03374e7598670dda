#pragma once
// The contract of every coloring state: a template state that knows the
// machine it belongs to (set by the machine when it is made).

#include "halvane/others/state_machine/i_state.h"

namespace tintfold {

class GameStateMachine;

class IGameState : public halvane::IState {
 public:
  GameStateMachine* StateMachine() const { return stateMachine_; }
  void SetStateMachine(GameStateMachine* machine) { stateMachine_ = machine; }

 private:
  GameStateMachine* stateMachine_ = nullptr;
};

}  // namespace tintfold
