#pragma once
// The tutorial's families, one list each: the conditions a step can name and
// the listeners that trigger steps. A new class is added here; a test fails
// for a concrete one missing from its list.

#include <cstddef>

#include "halvane/ftue/ftue_conditions.h"
#include "halvane/ftue/ftue_listen.h"

namespace halvane {

template <class... Members>
struct FtueFamily {
  static constexpr std::size_t kCount = sizeof...(Members);

  // Calls f.template operator()<T>() for each class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<Members>(), ...);
  }
};

using FtueConditions = FtueFamily<FTUEPassedLevelCondition, FTUELoseCountCondition, FTUEEnoughCurrencyCondition>;
using FtueListeners = FtueFamily<FTUEListenScreenShow>;

}  // namespace halvane
