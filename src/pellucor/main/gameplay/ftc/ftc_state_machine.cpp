/*
 * Hands the states to the base machine, then routes each ChangeFtcStateSignal from the bus into
 * OnTransition.
 */
#include "pellucor/main/gameplay/ftc/ftc_state_machine.h"

#include <utility>

namespace pellucor {

FtcStateMachine::FtcStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                                 std::shared_ptr<corbelin::ILogService> logService,
                                 std::shared_ptr<platform::SignalBus> signalBus)
    : StateMachine(listState, std::move(logService), signalBus) {
  // The base got a copy of signalBus, not a moved pointer, because it is still used here. The
  // handler captures `this`, so the subscription is kept as a member.
  transitionRequests_ =
      signalBus->Subscribe<ChangeFtcStateSignal>([this](const ChangeFtcStateSignal& signal) { OnTransition(signal); });
}

void FtcStateMachine::OnTransition(const ChangeFtcStateSignal& signal) {
  if (IsCurrent(signal.Type)) return;
  TransitionTo(signal.Type);
}

}  // namespace pellucor
