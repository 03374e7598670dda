#pragma once
// Reading the members of stored records and configuration assets
// tolerantly: a member missing from the text (or null) keeps its current
// value, so text written by an older build still loads; a member of the
// wrong kind throws a JsonError that names it, and the caller (the
// player-data store, the resource loader) handles the failure.

#include <exception>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json/json_enum.h"
#include "platform/resources/serialization_callback.h"

namespace platform {

// Throws JsonError "member "<name>": <what `cause` says>", for readers of
// one member that failed.
[[noreturn]] void ThrowMemberError(std::string_view name, const std::exception& cause);

// Reads json[name] into `member` when present and not null. Enumerations are
// read as strict whole numbers; values with an after-read hook (serialisable
// dictionaries) get it run.
template <class T>
void ReadIfPresent(const nlohmann::json& json, std::string_view name, T& member) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  try {
    if constexpr (std::is_enum_v<T>) {
      member = EnumFromJson<T>(*it);
    } else {
      ReadSerialized(*it, member);
    }
  } catch (const std::exception& error) {
    ThrowMemberError(name, error);
  }
}

// Throws JsonError when `json` is not an object.
void RequireObject(const nlohmann::json& json, std::string_view what);

}  // namespace platform
