#pragma once
// The stored form of a reactive property: {"Value": v}. Reading sets the
// value of the existing property, so its subscribers stay and hear a change.

#include <nlohmann/json.hpp>

#include "platform/reactive/reactive_property.h"

namespace nlohmann {

template <class T>
struct adl_serializer<platform::ReactiveProperty<T>> {
  static void to_json(json& j, const platform::ReactiveProperty<T>& property) {
    j = json::object();
    j["Value"] = property.Value();
  }
  // Throws json errors when "Value" is missing or of the wrong type; the
  // property is left unchanged then.
  static void from_json(const json& j, platform::ReactiveProperty<T>& property) {
    property.SetValue(j.at("Value").template get<T>());
  }
};

}  // namespace nlohmann
