#pragma once
// Reading the members of stored records: a member missing from the text
// keeps its current value, so a record written by an older build still
// loads; a member of the wrong kind throws (the store then keeps the text
// aside and starts the record afresh).

#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json/json_enum.h"

namespace halvane::json_members {

template <class T>
void ReadIfPresent(const nlohmann::json& json, std::string_view name, T& member) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if constexpr (std::is_enum_v<T>) {
    member = platform::EnumFromJson<T>(*it);
  } else {
    it->get_to(member);
  }
}

// Throws nlohmann's type error when `json` is not an object.
inline void RequireObject(const nlohmann::json& json, std::string_view what) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object, not " + json.type_name(),
                                             &json);
  }
}

}  // namespace halvane::json_members
