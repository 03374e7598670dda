#pragma once
// The template's currency signals, fired by the inventory controller.

#include <string>
#include <utility>

namespace halvane {

// A change would have driven the balance of currency `Id` below zero;
// nothing was changed.
struct OnNotEnoughCurrencySignal {
  explicit OnNotEnoughCurrencySignal(std::string id) : Id(std::move(id)) {}
  const std::string Id;
};

// The balance of currency `Id` changed by `Amount` to `FinalValue`.
struct OnUpdateCurrencySignal {
  std::string Id;
  int Amount = 0;
  int FinalValue = 0;
};

}  // namespace halvane
