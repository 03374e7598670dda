/*
 * Connects the machine to the signal bus, handing each ChangeDIYStateSignal to OnTransitionTo.
 */
#include "pellucor/main/gameplay/diy/diy_state_machine.h"

#include <utility>

namespace pellucor {

DIYStateMachine::DIYStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                                 std::shared_ptr<corbelin::ILogService> logService,
                                 std::shared_ptr<platform::SignalBus> signalBus)
    : StateMachine(listState, std::move(logService), signalBus) {
  // `signalBus` is copied to the base class above, not moved, because this line still needs it.
  transitionRequests_ = signalBus->Subscribe<ChangeDIYStateSignal>(
      [this](const ChangeDIYStateSignal& signal) { OnTransitionTo(signal); });
}

}  // namespace pellucor
