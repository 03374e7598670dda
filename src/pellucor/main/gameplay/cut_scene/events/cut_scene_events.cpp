/*
 * Turns a game event into a cut-scene step. The choice and ending events fire a signal naming the
 * state type to enter, while the loop event bypasses the state machine and calls the level view
 * directly.
 */
#include "pellucor/main/gameplay/cut_scene/events/cut_scene_events.h"

#include "pellucor/main/gameplay/cut_scene/events/play_loop_cut_scene_event.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_view.h"
#include "pellucor/main/gameplay/cut_scene/states/end_cutscene_states.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void SelectCutSceneEvent::Executor() { SignalBus->Fire(ChangeCutSceneStateSignal{typeid(SelectCutsceneState)}); }
void GoodEndCutSceneEvent::Executor() { SignalBus->Fire(ChangeCutSceneStateSignal{typeid(GoodEndCutsceneState)}); }
void BadEndCutSceneEvent::Executor() { SignalBus->Fire(ChangeCutSceneStateSignal{typeid(BadEndCutsceneState)}); }
void HybridEndCutSceneEvent::Executor() {
  SignalBus->Fire(ChangeCutSceneStateSignal{typeid(HybridEndCutsceneState)});
}

void PlayLoopCutSceneEvent::Executor() {
  // The view is looked up on every run, because each spawn replaces it.
  if (LevelCutsceneView* view = levelCutsceneManager_->CurrentCutsceneView.Get()) view->PlayLoopCutScene();
}

}  // namespace pellucor
