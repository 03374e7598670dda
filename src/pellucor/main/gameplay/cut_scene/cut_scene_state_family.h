#pragma once
// Every state of the cut-scene mode, in one list. A new state class is
// added here; a test fails for a concrete state class missing from it.

#include <cstddef>

#include "pellucor/main/gameplay/cut_scene/cut_scene_state_machine.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/main/gameplay/cut_scene/states/end_cutscene_states.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... States>
struct CutSceneStateList {
  static constexpr std::size_t kCount = sizeof...(States);

  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Each class bound to halvane::IState, visible only to the cut-scene machine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<halvane::IState>()
         .template To<States>()
         .AsTransient()
         .template WhenInjectedInto<CutSceneStateMachine>(),
     ...);
  }
};

using CutSceneStates = CutSceneStateList<PlayCutsceneState, SelectCutsceneState, PlaySelectionCutsceneState,
                                         GoodEndCutsceneState, BadEndCutsceneState, HybridEndCutsceneState,
                                         AfterEndCutsceneState, IdleCutsceneState>;

}  // namespace pellucor
