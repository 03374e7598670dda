#pragma once
// A hash dictionary stored as two parallel JSON lists, "keyData" and
// "valueData", that are always present:
//   {"keyData": [1, 2], "valueData": ["one", "two"]}
//
// OnBeforeSerialize refills both lists from the map, in its enumeration
// order. OnAfterDeserialize empties the map and pairs the lists as far as
// both reach (a repeated key: the last one wins; items past the shorter list
// are ignored). The lists are kept, so between the hooks they and the map
// may differ. The hooks are reached only through
// platform::SerializationCallbackReceiver (ReadSerialized, WriteSerialized).
//
// Only subclasses are made.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"
#include "platform/resources/serialization_callback.h"

namespace corbelin {

template <class TKey, class TValue>
class InspectorSerializedDictionary : public std::unordered_map<TKey, TValue>,
                                      public platform::SerializationCallbackReceiver {
 protected:
  InspectorSerializedDictionary() = default;

  std::vector<TKey> keyData_;
  std::vector<TValue> valueData_;

 private:
  template <class, class>
  friend struct nlohmann::adl_serializer;

  void OnBeforeSerialize() override {
    keyData_.clear();
    valueData_.clear();
    for (const auto& [key, value] : *this) {
      keyData_.push_back(key);
      valueData_.push_back(value);
    }
  }

  void OnAfterDeserialize() override {
    this->clear();
    const std::size_t count = std::min(keyData_.size(), valueData_.size());
    for (std::size_t i = 0; i < count; ++i) this->insert_or_assign(keyData_[i], valueData_[i]);
  }

  template <class E>
  static std::vector<E> ReadList(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return {};
    return it->template get<std::vector<E>>();
  }

  // The field pass of the serializer: no hooks. A missing or null list
  // reads as empty.
  void WriteFields(nlohmann::json& json) const {
    json = {{"keyData", keyData_}, {"valueData", valueData_}};
  }
  void ReadFields(const nlohmann::json& json) {
    if (!json.is_object()) {
      throw platform::JsonError(std::string("an inspector dictionary must be a JSON object, not ") +
                                json.type_name());
    }
    auto keys = ReadList<TKey>(json, "keyData");
    auto values = ReadList<TValue>(json, "valueData");
    keyData_ = std::move(keys);
    valueData_ = std::move(values);
  }
};

namespace detail {
template <class TKey, class TValue>
void AsInspectorSerializedDictionary(const InspectorSerializedDictionary<TKey, TValue>&);
}  // namespace detail

template <class D>
concept InspectorSerializedDictionaryType = requires(const D& dictionary) {
  detail::AsInspectorSerializedDictionary(dictionary);
};

}  // namespace corbelin

// A map, which nlohmann-json would otherwise write as an object or pairs.
template <corbelin::InspectorSerializedDictionaryType D>
struct nlohmann::adl_serializer<D, void> {
  static void to_json(nlohmann::json& json, const D& dictionary) { dictionary.WriteFields(json); }
  static void from_json(const nlohmann::json& json, D& dictionary) { dictionary.ReadFields(json); }
};
