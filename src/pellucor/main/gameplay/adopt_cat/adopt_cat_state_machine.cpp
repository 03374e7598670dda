/*
 * Turns state requests from the signal bus into transitions, so the senders need only the bus and
 * the target's type.
 */
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_machine.h"

namespace pellucor {

AdoptCatStateMachine::AdoptCatStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                                           std::shared_ptr<corbelin::ILogService> logService,
                                           std::shared_ptr<platform::SignalBus> signalBus)
    : StateMachine(listState, std::move(logService), signalBus) {
  // The base class got a copy of signalBus, not a move, so the pointer is still valid here.
  transitionRequests_ = signalBus->Subscribe<ChangeAdoptCatStateSignal>(
      [this](const ChangeAdoptCatStateSignal& signal) { OnTransition(signal); });
}

void AdoptCatStateMachine::OnTransition(const ChangeAdoptCatStateSignal& signal) {
  if (IsCurrent(signal.Type)) return;
  TransitionTo(signal.Type);
}

}  // namespace pellucor
