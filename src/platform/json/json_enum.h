#pragma once
// Enumerations in stored JSON are plain numbers (the underlying value).
// nlohmann-json writes them that way already; reading through EnumFromJson
// is strict where nlohmann is lenient (it takes 1.7 or true for 1).

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {

template <class E>
  requires std::is_enum_v<E>
nlohmann::json EnumToJson(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

// The enumeration value of a whole JSON number that fits the underlying
// type; any other JSON is a JsonError. Whether the number names a declared
// member is the caller's business (enumerations may carry flags).
template <class E>
  requires std::is_enum_v<E>
E EnumFromJson(const nlohmann::json& json) {
  using U = std::underlying_type_t<E>;
  if (json.is_number_unsigned()) {
    const auto n = json.get<std::uint64_t>();
    if (std::in_range<U>(n)) return static_cast<E>(static_cast<U>(n));
  } else if (json.is_number_integer()) {
    const auto n = json.get<std::int64_t>();
    if (std::in_range<U>(n)) return static_cast<E>(static_cast<U>(n));
  }
  throw JsonError("enumeration value " + json.dump() + " is not a whole number in range");
}

}  // namespace platform
