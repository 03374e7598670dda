#pragma once
// The adoption's state machine (level 1): follows ChangeAdoptCatStateSignal
// and drops a request for the state that is current.

#include <memory>
#include <vector>

#include "halvane/others/state_machine/state_machine.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_subscription.h"

namespace pellucor {

class AdoptCatStateMachine : public halvane::StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<halvane::IState>>, corbelin::ILogService,
                                  platform::SignalBus>;
  AdoptCatStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                       std::shared_ptr<corbelin::ILogService> logService,
                       std::shared_ptr<platform::SignalBus> signalBus);

  void OnTransition(const ChangeAdoptCatStateSignal& signal);

 private:
  platform::SignalSubscription transitionRequests_;
};

}  // namespace pellucor
