#pragma once
// The DIY cooking mode's own state machine, moved by ChangeDIYStateSignal.
// Unlike the other modes it takes every request, one for the current state
// included (that state exits and enters again); a class it does not hold is
// ignored. It starts with no state: the main game's DIY state asks for the
// start state at each visit, and after the end state it stays there until
// then.
//
// One instance in the main scene's container, made at scene start; its
// states come from the DIY state family.

#include <memory>
#include <vector>

#include "halvane/others/state_machine/state_machine.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"

namespace pellucor {

class DIYStateMachine : public halvane::StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<halvane::IState>>, corbelin::ILogService,
                                  platform::SignalBus>;

  DIYStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                  std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus);

  void OnTransitionTo(const ChangeDIYStateSignal& signal) { TransitionTo(signal.NextState); }

  // True when the current state is of class T.
  template <class T>
  bool IsIn() const {
    const std::shared_ptr<halvane::IState> state = CurrentState();
    if (!state) return false;
    const halvane::IState& current = *state;
    return typeid(current) == typeid(T);
  }

 private:
  platform::SignalSubscription transitionRequests_;
};

}  // namespace pellucor
