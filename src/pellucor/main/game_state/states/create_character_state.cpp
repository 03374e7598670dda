/*
 * Entry sets only the adoption flag, which hides the home room too, and does so before the signal,
 * so its handler finds the adoption objects active.
 */
#include "pellucor/main/game_state/states/create_character_state.h"

#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void CreateCharacterState::Enter() {
  nextGameStateHandler_->SetActiveSubContext(true, false, false, false, false, false, false, false);
  signalBus_->Fire(ChangeAdoptCatStateSignal{typeid(IntroOutDoorState)});
}

}  // namespace pellucor
