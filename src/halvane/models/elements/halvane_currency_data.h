#pragma once
// The player's balance of one currency (an element of HalvaneInventoryData).

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace halvane {

class HalvaneCurrencyData {
 public:
  HalvaneCurrencyData() = default;
  HalvaneCurrencyData(std::string id, int value, int maxValue, int totalEarned);

  std::string Id;      // the currency table's key; fixed at creation
  int Value = 0;       // the balance
  int TotalEarned = 0;  // kept as created or loaded
  int MaxValue = 0;    // cap of Value, the table's Max at creation; fixed
};

void to_json(nlohmann::json& json, const HalvaneCurrencyData& value);
void from_json(const nlohmann::json& json, HalvaneCurrencyData& value);

}  // namespace halvane
