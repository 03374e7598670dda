#pragma once
// StateFamily<TMachine, States...>: the states of one state machine, listed
// once in a fixed order. Each mode spells its list as an alias of this
// template; a family test fails for a concrete state class missing from it.

#include <cstddef>

#include "halvane/others/state_machine/i_state.h"
#include "platform/di/di_container.h"

namespace halvane {

template <class TMachine, class... States>
struct StateFamily {
  static constexpr std::size_t kCount = sizeof...(States);

  // Calls f.template operator()<T>() for each state class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Binds each class to IState, a fresh instance per injection, visible only
  // to TMachine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<IState>().template To<States>().AsTransient().template WhenInjectedInto<TMachine>(), ...);
  }
};

}  // namespace halvane
