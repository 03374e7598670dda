/*
 * Entry requests StartState before it switches the groups; the last flag, the only one set, turns
 * on the home room along with diyHolder.
 */
#include "pellucor/main/game_state/states/diy_state.h"

#include "pellucor/main/gameplay/diy/states/start_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void DIYState::Enter() {
  audioService_->StopAllPlayList();
  signalBus_->Fire(ChangeDIYStateSignal{typeid(StartState)});
  nextGameStateHandler_->SetActiveSubContext(false, false, false, false, false, false, false, true);
}

void DIYState::Exit() {
  pourController_->StopAll();
  diyDataManager_->ClearDIYCache();
}

}  // namespace pellucor
