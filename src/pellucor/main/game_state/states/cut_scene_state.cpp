/*
 * Entry leaves cutSceneView as the only active group before it requests PlayCutsceneState, so the
 * handler of that signal finds the objects already switched.
 */
#include "pellucor/main/game_state/states/cut_scene_state.h"

#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void CutSceneState::Enter() {
  nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false, false, false, false);
  signalBus_->Fire(ChangeCutSceneStateSignal{typeid(PlayCutsceneState)});
}

}  // namespace pellucor
