#pragma once
// Hash dictionaries that live inside configuration assets. At run time they
// are plain std::unordered_maps; the stored form is two parallel JSON arrays,
// "keys" and "values":
//   {"keys": ["a", "b"], "values": [1, 2]}
//
// Two forms of one object:
// - stored: the arrays hold the data (right after a read);
// - live: the map holds the data and both arrays are absent (after a
//   successful after-read hook).
// OnBeforeSerialize fills both arrays from the map (the map keeps its
// entries). OnAfterDeserialize is all or nothing: when both arrays are
// present and equally long, the map is replaced by their pairs (a repeated
// key: the last one wins) and the arrays are dropped; otherwise the map and
// the arrays stay exactly as they were, and a mismatch is logged.
//
// Read it inside an asset's from_json with platform::ReadSerialized and
// write it with platform::WriteSerialized, so the hooks run.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"
#include "platform/json/json_error.h"
#include "platform/resources/serialization_callback.h"

namespace corbelin {

// A map-like source of (key, value) pairs that convert to T and U.
template <class Dict, class T, class U>
concept PairSourceOf = requires(const Dict& dict) {
  std::size(dict);
  requires std::convertible_to<decltype(std::begin(dict)->first), T>;
  requires std::convertible_to<decltype(std::begin(dict)->second), U>;
};

// [SECTION] Base

// T: key, U: live value, V: stored value. Subclasses say how a value is
// stored (SetValue) and read back (GetValue).
template <class T, class U, class V>
class SerializableDictionaryBase : public std::unordered_map<T, U>,
                                   public platform::SerializationCallbackReceiver {
 public:
  // Empty, with both arrays absent.
  SerializableDictionaryBase() = default;
  // Every pair of `dict`, in its order; both arrays absent.
  template <class Dict>
    requires PairSourceOf<Dict, T, U> && (!std::derived_from<Dict, SerializableDictionaryBase>)
  explicit SerializableDictionaryBase(const Dict& dict) {
    this->reserve(std::size(dict));
    for (const auto& [key, value] : dict) this->insert_or_assign(key, value);
  }

  // Replaces the entries by those of `dict`; the arrays are not touched.
  template <class Dict>
    requires PairSourceOf<Dict, T, U>
  void CopyFrom(const Dict& dict) {
    this->clear();
    for (const auto& [key, value] : dict) this->insert_or_assign(key, value);
  }

  // New arrays mirroring the map, in its enumeration order.
  void OnBeforeSerialize() final {
    std::vector<T> keys;
    std::vector<V> values(this->size());
    keys.reserve(this->size());
    std::size_t i = 0;
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      SetValue(values, i++, value);
    }
    keys_ = std::move(keys);
    values_ = std::move(values);
  }

  // The all-or-nothing load described above.
  void OnAfterDeserialize() final {
    if (!keys_ || !values_ || keys_->size() != values_->size()) {
      if (keys_ || values_) {
        platform::LogConsole::Instance().Error(
            fmt::format("Serializable dictionary not loaded: \"keys\" has {} but \"values\" has {}",
                        Describe(keys_), Describe(values_)));
      }
      return;
    }
    this->clear();
    for (std::size_t i = 0; i < keys_->size(); ++i) {
      this->insert_or_assign((*keys_)[i], GetValue(*values_, i));
    }
    keys_.reset();
    values_.reset();
  }

 protected:
  // Stores `value` at storage[i] (storage already has room for it).
  virtual void SetValue(std::vector<V>& storage, std::size_t i, const U& value) const = 0;
  // The live value stored at storage[i].
  virtual U GetValue(const std::vector<V>& storage, std::size_t i) const = 0;

  std::optional<std::vector<T>> keys_;
  std::optional<std::vector<V>> values_;

 private:
  template <class, class>
  friend struct nlohmann::adl_serializer;

  template <class E>
  static std::string Describe(const std::optional<std::vector<E>>& items) {
    return items ? fmt::format("{} items", items->size()) : std::string("none");
  }

  template <class E>
  static std::optional<std::vector<E>> ReadArray(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return std::nullopt;
    return it->template get<std::vector<E>>();
  }

  // The field pass of the serializer: no hooks. An absent array is written
  // as null and a missing or null field reads as absent.
  void WriteFields(nlohmann::json& json) const {
    json = nlohmann::json::object();
    json["keys"] = keys_ ? nlohmann::json(*keys_) : nlohmann::json(nullptr);
    json["values"] = values_ ? nlohmann::json(*values_) : nlohmann::json(nullptr);
  }
  void ReadFields(const nlohmann::json& json) {
    if (!json.is_object()) {
      throw platform::JsonError(std::string("a serializable dictionary must be a JSON object, not ") +
                                json.type_name());
    }
    auto keys = ReadArray<T>(json, "keys");
    auto values = ReadArray<V>(json, "values");
    keys_ = std::move(keys);
    values_ = std::move(values);
  }
};

namespace detail {
template <class T, class U, class V>
void AsSerializableDictionary(const SerializableDictionaryBase<T, U, V>&);
}  // namespace detail

template <class D>
concept SerializableDictionaryType = requires(const D& dictionary) {
  detail::AsSerializableDictionary(dictionary);
};

// [SECTION] The two forms

// The stored value type of the three-argument form: V derives from it.
template <class T>
struct SerializableDictionaryStorage {
  T data{};
};

template <class T>
void to_json(nlohmann::json& json, const SerializableDictionaryStorage<T>& storage) {
  json = {{"data", storage.data}};
}
template <class T>
void from_json(const nlohmann::json& json, SerializableDictionaryStorage<T>& storage) {
  if (!json.is_object()) {
    throw platform::JsonError(std::string("a dictionary value must be a JSON object, not ") + json.type_name());
  }
  if (const auto it = json.find("data"); it != json.end()) it->get_to(storage.data);
}

// Three-argument form: each value is stored wrapped in a new V, which must
// derive from SerializableDictionaryStorage<U> and be default-constructible.
template <class T, class U, class V = void>
class SerializableDictionary : public SerializableDictionaryBase<T, U, V> {
  static_assert(std::derived_from<V, SerializableDictionaryStorage<U>> && std::default_initializable<V>,
                "the stored value type must derive from SerializableDictionaryStorage<U>");

 public:
  using SerializableDictionaryBase<T, U, V>::SerializableDictionaryBase;

 protected:
  void SetValue(std::vector<V>& storage, std::size_t i, const U& value) const override {
    V wrapped{};
    wrapped.data = value;
    storage[i] = std::move(wrapped);
  }
  U GetValue(const std::vector<V>& storage, std::size_t i) const override { return storage[i].data; }
};

// Two-argument form: values are stored as they are.
template <class T, class U>
class SerializableDictionary<T, U, void> : public SerializableDictionaryBase<T, U, U> {
 public:
  using SerializableDictionaryBase<T, U, U>::SerializableDictionaryBase;

 protected:
  void SetValue(std::vector<U>& storage, std::size_t i, const U& value) const override { storage[i] = value; }
  U GetValue(const std::vector<U>& storage, std::size_t i) const override { return storage[i]; }
};

}  // namespace corbelin

// Serializable dictionaries are maps, which nlohmann-json would otherwise
// write as JSON objects or arrays of pairs.
template <corbelin::SerializableDictionaryType D>
struct nlohmann::adl_serializer<D, void> {
  static void to_json(nlohmann::json& json, const D& dictionary) { dictionary.WriteFields(json); }
  static void from_json(const nlohmann::json& json, D& dictionary) { dictionary.ReadFields(json); }
};
