/*
 * Builds a currency balance and converts it to and from JSON, one key per field.
 */
#include "halvane/models/elements/halvane_currency_data.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/json_members.h"

namespace halvane {

// The cap comes before the earned total here, the reverse of the field order; both are int, so
// swapped arguments still compile.
HalvaneCurrencyData::HalvaneCurrencyData(std::string id, int value, int maxValue, int totalEarned)
    : Id(std::move(id)), Value(value), TotalEarned(totalEarned), MaxValue(maxValue) {}

void to_json(nlohmann::json& json, const HalvaneCurrencyData& value) {
  json = nlohmann::json{
      {"Id", value.Id}, {"Value", value.Value}, {"TotalEarned", value.TotalEarned}, {"MaxValue", value.MaxValue}};
}

// The keys must match those in to_json, or stored balances are not found again.
void from_json(const nlohmann::json& json, HalvaneCurrencyData& value) {
  platform::RequireObject(json, "a currency");
  platform::ReadIfPresent(json, "Id", value.Id);
  platform::ReadIfPresent(json, "Value", value.Value);
  platform::ReadIfPresent(json, "TotalEarned", value.TotalEarned);
  platform::ReadIfPresent(json, "MaxValue", value.MaxValue);
}

}  // namespace halvane
