#include "corbelin_services/analytics/user_properties.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/utils/string_extension.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// The stored value when it passes `isType`; the default otherwise (logged
// when a value of another type is stored).
template <class T, class IsType>
T Read(const UserProperties::Values& store, std::string_view key, const char* typeName, IsType isType) {
  const std::string name = StringExtension::ToSnakeCase(key);
  const auto it = store.find(name);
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
  if (it != store_.end() && it->second == value) return false;
  changedProps_.insert_or_assign(name, value);
  store_.insert_or_assign(std::move(name), std::move(value));
  return true;
}

UserProperties::Values UserProperties::TakeChangedProps() { return std::exchange(changedProps_, {}); }

template <>
std::string UserProperties::Get<std::string>(std::string_view key) const {
  return Read<std::string>(store_, key, "string", [](const nlohmann::json& v) { return v.is_string(); });
}
template <>
bool UserProperties::Get<bool>(std::string_view key) const {
  return Read<bool>(store_, key, "bool", [](const nlohmann::json& v) { return v.is_boolean(); });
}
template <>
int UserProperties::Get<int>(std::string_view key) const {
  return Read<int>(store_, key, "int", [](const nlohmann::json& v) {
    if (v.is_number_unsigned()) return std::in_range<int>(v.get<std::uint64_t>());
    return v.is_number_integer() && std::in_range<int>(v.get<std::int64_t>());
  });
}
template <>
double UserProperties::Get<double>(std::string_view key) const {
  return Read<double>(store_, key, "double", [](const nlohmann::json& v) { return v.is_number(); });
}

}  // namespace corbelin
