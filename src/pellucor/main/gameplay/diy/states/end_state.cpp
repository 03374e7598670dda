/*
 * Asks for the change to HomeState by signal as soon as the state is entered.
 */
#include "pellucor/main/gameplay/diy/states/end_state.h"

#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void EndState::Enter() { signalBus_->Fire(ChangeGameStateSignal{typeid(HomeState)}); }

}  // namespace pellucor
