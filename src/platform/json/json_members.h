#pragma once
// Reading the members of stored records and assets tolerantly: a member
// missing from the text (or null) keeps its current value, so text written
// by an older build still loads; a member of the wrong kind throws, and the
// caller (the player-data store, the resource loader) handles the failure.

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json/json_enum.h"
#include "platform/json/json_error.h"

namespace platform {

// Enumerations are read as strict whole numbers.
template <class T>
void ReadIfPresent(const nlohmann::json& json, std::string_view name, T& member) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if constexpr (std::is_enum_v<T>) {
    member = EnumFromJson<T>(*it);
  } else {
    it->get_to(member);
  }
}

// Throws JsonError when `json` is not an object.
inline void RequireObject(const nlohmann::json& json, std::string_view what) {
  if (!json.is_object()) {
    throw JsonError(std::string(what) + " must be a JSON object, not " + json.type_name());
  }
}

}  // namespace platform
