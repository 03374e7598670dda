#pragma once
// Every state of the cut-scene mode, in one list. A new state class is
// added here; a test fails for a concrete state class missing from it.

#include "halvane/others/state_machine/state_family.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_state_machine.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/main/gameplay/cut_scene/states/end_cutscene_states.h"

namespace pellucor {

using CutSceneStates =
    halvane::StateFamily<CutSceneStateMachine, PlayCutsceneState, SelectCutsceneState, PlaySelectionCutsceneState,
                         GoodEndCutsceneState, BadEndCutsceneState, HybridEndCutsceneState, AfterEndCutsceneState,
                         IdleCutsceneState>;

}  // namespace pellucor
