/*
 * The one flag set here brings up the food items and the home room around them; touches and
 * objects are both switched before FtcStartState is requested.
 */
#include "pellucor/main/game_state/states/feed_the_cat_state.h"

#include "pellucor/main/gameplay/ftc/states/ftc_start_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void FeedTheCatState::Enter() {
  clickableItemSystem_->SetActiveSystem(true);
  nextGameStateHandler_->SetActiveSubContext(false, false, true, false, false, false, false, false);
  signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcStartState)});
}

}  // namespace pellucor
