#pragma once
// Every state of the adoption, in one list. A new state class is added
// here; a test fails for a concrete state class missing from it.

#include <cstddef>

#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_machine.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... States>
struct AdoptCatStateList {
  static constexpr std::size_t kCount = sizeof...(States);

  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Each class bound to halvane::IState, visible only to the adoption machine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<halvane::IState>()
         .template To<States>()
         .AsTransient()
         .template WhenInjectedInto<AdoptCatStateMachine>(),
     ...);
  }
};

using AdoptCatStates =
    AdoptCatStateList<IntroOutDoorState, PlayOutDoorState, EndOutDoorState, IntroSelectFamilyState, SelectFamilyState,
                      Family1AdoptState, Family2AdoptState, GiveNameState, EndGiveNameState>;

}  // namespace pellucor
