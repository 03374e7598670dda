#pragma once
// Every state of the main game state machine, in one list. A new state
// class is added here; a test fails for a concrete state class missing
// from it.

#include <cstddef>

#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/game_state/states/create_character_state.h"
#include "pellucor/main/game_state/states/cut_scene_state.h"
#include "pellucor/main/game_state/states/diy_state.h"
#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/feed_the_cat_state.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/skin_shop_state.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... States>
struct GameStateList {
  static constexpr std::size_t kCount = sizeof...(States);

  // Calls f.template operator()<T>() for each state class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Binds each class to halvane::IState, a fresh instance per injection,
  // visible only to the main game state machine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<halvane::IState>()
         .template To<States>()
         .AsTransient()
         .template WhenInjectedInto<GameStateMachine>(),
     ...);
  }
};

using GameStates = GameStateList<EvaluateNextGameState, PreProcessEvaluateNextGameState, CreateCharacterState,
                                 FeedTheCatState, CutSceneState, DIYState, HomeState, SkinShopState,
                                 HomeDecorationState>;

}  // namespace pellucor
