/*
 * Keeps the current values in one map and the changes not yet handed over in another, both under
 * snake case names. Set is the single place that writes a value, and the typed getters share Read,
 * which checks the stored JSON type before converting.
 */
#include "corbelin_services/analytics/user_properties.h"

#include <cstdint>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corbelin/utilities/utils/string_extension.h"
#include "corbelin_services/analytics/common_events.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// The stored value when it passes `isType`; the default otherwise (logged
// when a value of another type is stored).
template <class T, class IsType>
T Read(const UserProperties::Values& store, std::string_view key, const char* typeName, IsType isType) {
  const std::string name = StringExtension::ToSnakeCase(key);
  const auto it = store.find(name);
  // T{} is the empty string, false or 0.
  if (it == store.end()) return T{};
  if (!isType(it->second)) {
    platform::LogConsole::Instance().Error(fmt::format("attempted to get {} by wrong type {}", name, typeName));
    return T{};
  }
  return it->second.get<T>();
}

}  // namespace

bool UserProperties::Set(std::string_view key, nlohmann::json value) {
  if (value.is_null()) return false;
  std::string name = StringExtension::ToSnakeCase(key);
  const auto it = store_.find(name);
  // JSON numbers compare by value, so setting 5.0 over a stored 5 counts as no change.
  if (it != store_.end() && it->second == value) return false;
  // Several changes to one name before the next take leave only the last. Both maps are written
  // before OnNext, so a subscriber that reads the property sees the new value.
  changedProps_.insert_or_assign(name, value);
  store_.insert_or_assign(std::move(name), std::move(value));
  propertyChanged_.OnNext(std::string(key));
  return true;
}

void UserProperties::SetLocation(std::optional<std::string> value) {
  if (!value) return;
  const std::string previous = Location();
  // The contains test lets a first, empty location through: Location() also returns "" when
  // nothing is stored.
  if (store_.contains("location") && previous == *value) return;
  Set("Location", *value);
  // Uses the value read before Set overwrote it. Going from "Menu" to "Shop" leaves Location
  // "Shop" and LocationPrev "Menu".
  SetLocationPrev(previous);
  if (!owner_) return;
  auto change = std::make_shared<LocationChange>();
  change->LocationNext = *value;
  change->LocationPrev = previous;
  owner_->Track(std::move(change));
}

UserProperties::Values UserProperties::TakeChangedProps() { return std::exchange(changedProps_, {}); }

std::string UserProperties::GetString(std::string_view key) const {
  return Read<std::string>(store_, key, "string", [](const nlohmann::json& v) { return v.is_string(); });
}
bool UserProperties::GetBool(std::string_view key) const {
  return Read<bool>(store_, key, "bool", [](const nlohmann::json& v) { return v.is_boolean(); });
}
int UserProperties::GetInt(std::string_view key) const {
  return Read<int>(store_, key, "int", [](const nlohmann::json& v) {
    // Unsigned values are tested first because is_number_integer is true for them too. Read as
    // int64_t, 18446744073709551615 would become -1 and pass the range test.
    if (v.is_number_unsigned()) return std::in_range<int>(v.get<std::uint64_t>());
    return v.is_number_integer() && std::in_range<int>(v.get<std::int64_t>());
  });
}
double UserProperties::GetDouble(std::string_view key) const {
  // Accepts whole numbers too, so a stored 5 reads as 5.0.
  return Read<double>(store_, key, "double", [](const nlohmann::json& v) { return v.is_number(); });
}

}  // namespace corbelin
