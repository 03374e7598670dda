#pragma once
// Every state of the DIY state machine, in one list. A new state class is
// added here; a test fails for a concrete DIY state class missing from it.

#include <cstddef>

#include "pellucor/main/gameplay/diy/diy_state_machine.h"
#include "pellucor/main/gameplay/diy/states/cat_eat_state.h"
#include "pellucor/main/gameplay/diy/states/end_state.h"
#include "pellucor/main/gameplay/diy/states/mix_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/pour_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/pre_cat_eat_state.h"
#include "pellucor/main/gameplay/diy/states/select_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/start_select_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/start_state.h"
#include "pellucor/main/gameplay/diy/states/total_state.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... States>
struct DIYStateList {
  static constexpr std::size_t kCount = sizeof...(States);

  // Calls f.template operator()<T>() for each state class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Binds each class to halvane::IState, visible only to the DIY machine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<halvane::IState>()
         .template To<States>()
         .AsTransient()
         .template WhenInjectedInto<DIYStateMachine>(),
     ...);
  }
};

using DIYStates = DIYStateList<StartState, StartSelectIngredientState, SelectIngredientState, PourIngredientState,
                               MixIngredientState, PreCatEatState, CatEatState, TotalState, EndState>;

}  // namespace pellucor
