#pragma once
// Reading helpers shared by the configuration records of this folder.
// A field that is missing or null keeps the value it had (the record's
// default), so assets written by an older build still load; a field of the
// wrong JSON type fails the read with a message naming the field.

#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json/json_enum.h"
#include "platform/json/json_error.h"
#include "platform/json/json_members.h"
#include "platform/resources/serialization_callback.h"

namespace corbelin::config_json {

// The same object check as the stored records'.
using platform::RequireObject;

// Reads json[name] into `value` when present and not null. Enumerations are
// strict whole numbers; records with after-read hooks (serializable
// dictionaries) get their hook run.
template <class T>
void ReadOptional(const nlohmann::json& json, const char* name, T& value) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  try {
    if constexpr (std::is_enum_v<T>) {
      value = platform::EnumFromJson<T>(*it);
    } else {
      platform::ReadSerialized(*it, value);
    }
  } catch (const std::exception& error) {
    throw platform::JsonError(std::string("field \"") + name + "\": " + error.what());
  }
}

}  // namespace corbelin::config_json
