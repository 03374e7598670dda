/*
 * Moves the main game between its states on request and enters EvaluateNextGameState during
 * construction.
 */
#include "pellucor/main/game_state/game_state_machine.h"

#include <utility>

#include "pellucor/main/game_state/states/evaluate_next_game_state.h"

namespace pellucor {

GameStateMachine::GameStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                                   std::shared_ptr<corbelin::ILogService> logService,
                                   std::shared_ptr<platform::SignalBus> signalBus)
    : StateMachine(listState, std::move(logService), signalBus) {
  // Subscribing comes before the first transition, so a state change requested while that state is
  // being entered is heard.
  transitionRequests_ =
      signalBus->Subscribe<ChangeGameStateSignal>([this](const ChangeGameStateSignal& signal) { OnTransition(signal); });
  TransitionTo<EvaluateNextGameState>();
}

void GameStateMachine::OnTransition(const ChangeGameStateSignal& signal) {
  // A request for the current state is dropped, so that state is not entered again.
  if (IsCurrent(signal.Type)) return;
  TransitionTo(signal.Type);
}

}  // namespace pellucor
