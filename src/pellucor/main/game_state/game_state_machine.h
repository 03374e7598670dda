#pragma once
// The level loop of the whole game. It starts in EvaluateNextGameState as
// soon as it is made (with the main scene's container), which sends the
// current level to adoption (level 1), the home hub (other odd levels) or
// feeding the cat (even levels); from the hub the player starts the level's
// cut scene, DIY, the skin shop or home decoration. Every later move is a
// ChangeGameStateSignal; a request for the state that is current is dropped
// without a trace, one for a class the machine does not hold is ignored.
//
// Bound in the main scene's container to its interfaces and itself, made at
// scene start; the states come from the game-state family.

#include <memory>
#include <vector>

#include "halvane/others/state_machine/state_machine.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"

namespace pellucor {

class GameStateMachine : public halvane::StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<halvane::IState>>, corbelin::ILogService,
                                  platform::SignalBus>;

  GameStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                   std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus);

  void OnTransition(const ChangeGameStateSignal& signal);

 private:
  platform::SignalSubscription transitionRequests_;
};

}  // namespace pellucor
