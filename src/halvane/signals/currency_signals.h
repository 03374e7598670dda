#pragma once
// The template's currency facts, fired by the inventory data controller.

#include <string>
#include <utility>

namespace halvane {

// A balance changed and has been stored: `Amount` is the signed change,
// `FinalValue` the stored balance.
struct OnUpdateCurrencySignal {
  OnUpdateCurrencySignal(std::string id, int amount, int finalValue)
      : Id(std::move(id)), Amount(amount), FinalValue(finalValue) {}
  std::string Id;
  int Amount;
  int FinalValue;
};

// A payment would have driven currency `Id` below zero; nothing was stored.
struct OnNotEnoughCurrencySignal {
  explicit OnNotEnoughCurrencySignal(std::string id) : Id(std::move(id)) {}
  std::string Id;
};

}  // namespace halvane
