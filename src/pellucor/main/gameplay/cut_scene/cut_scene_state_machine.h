#pragma once
// The cut-scene mode's state machine. It follows ChangeCutSceneStateSignal
// and drops a request for the state that is current. It starts with no
// state, and goes back to IdleCutsceneState whenever the main game state
// machine leaves its cut-scene state (an ending, or the player quitting to
// the hub), so the next cut scene always starts from PlayCutsceneState.

#include <memory>
#include <vector>

#include "halvane/others/state_machine/state_machine.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_subscription.h"

namespace pellucor {

class CutSceneStateMachine : public halvane::StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<halvane::IState>>, corbelin::ILogService,
                                  platform::SignalBus>;
  CutSceneStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                       std::shared_ptr<corbelin::ILogService> logService,
                       std::shared_ptr<platform::SignalBus> signalBus);

  void OnTransition(const ChangeCutSceneStateSignal& signal);

 private:
  platform::SignalSubscription transitionRequests_;
  platform::SignalSubscription mainStateExits_;
};

}  // namespace pellucor
