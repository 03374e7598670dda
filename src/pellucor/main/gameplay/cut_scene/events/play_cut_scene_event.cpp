/*
 * Fires one signal that names the state type, so this code calls no state machine itself.
 */
#include "pellucor/main/gameplay/cut_scene/events/play_cut_scene_event.h"

#include "pellucor/main/game_state/states/cut_scene_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void PlayCutSceneEvent::Executor() { SignalBus->Fire(ChangeGameStateSignal{typeid(CutSceneState)}); }

}  // namespace pellucor
