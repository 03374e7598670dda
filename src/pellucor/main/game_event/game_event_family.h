#pragma once
// Every game event of the main scene, in one list. A new event class is
// added here; a test fails for a concrete event class missing from it.

#include <cstddef>

#include "pellucor/main/game_event/evaluate_next_event.h"
#include "pellucor/main/game_event/game_event_system.h"
#include "pellucor/main/gameplay/adopt_cat/events/adopt_cat_events.h"
#include "pellucor/main/gameplay/cut_scene/events/cut_scene_events.h"
#include "pellucor/main/gameplay/cut_scene/events/play_cut_scene_event.h"
#include "pellucor/main/gameplay/cut_scene/events/play_loop_cut_scene_event.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... Events>
struct GameEventList {
  static constexpr std::size_t kCount = sizeof...(Events);

  // Calls f.template operator()<T>() for each event class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<Events>(), ...);
  }

  // Binds each class to IGameEvent, a fresh instance per injection, visible
  // only to the game-event system.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<IGameEvent>().template To<Events>().AsTransient().template WhenInjectedInto<GameEventSystem>(),
     ...);
  }
};

using GameEvents =
    GameEventList<EvaluateNextEvent, PlayCutSceneEvent, PlayLoopCutSceneEvent, SelectCutSceneEvent,
                  GoodEndCutSceneEvent, BadEndCutSceneEvent, HybridEndCutSceneEvent, EndIntroOutDoorCutSceneEvent,
                  EndOutDoorCutSceneEvent, EndIntroSelectFamilyCutSceneEvent, EndFamilyAdoptCutSceneEvent,
                  GiveNameCatEvent>;

}  // namespace pellucor
