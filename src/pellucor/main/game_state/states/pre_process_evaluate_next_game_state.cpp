/*
 * Entering immediately fires the request for EvaluateNextGameState; the state keeps nothing that
 * its exit would have to undo.
 */
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"

#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void PreProcessEvaluateNextGameState::Enter() {
  signalBus_->Fire(ChangeGameStateSignal{typeid(EvaluateNextGameState)});
}

}  // namespace pellucor
