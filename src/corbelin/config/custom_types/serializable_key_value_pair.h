/*
 * Holds one key and one value by value and moves them between three shapes: the pair object, its
 * JSON object and a plain std::pair. The free to_json and from_json functions work through the
 * public accessors, so reading needs an existing pair to fill. The sequence conversions at the end
 * all pass through one private projection helper, and their pointer forms check for null and then
 * hand over to the reference forms.
 */
#pragma once
// A key and a value that configuration assets can store, as
// {"key": ..., "value": ...}, with conversions from and to std::pair.

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/extension/sequence_operators.h"
#include "corbelin/utilities/extension/sequence.h"
#include "platform/json/json_error.h"

namespace corbelin {

// Default construction needs K and V to be default-constructible, and the std::pair conversions
// need both to be copyable.
template <class K, class V>
class SerializableKeyValuePair {
 public:
  using KeyType = K;
  using ValueType = V;

  SerializableKeyValuePair() = default;
  SerializableKeyValuePair(K key, V value) : key_(std::move(key)), value_(std::move(value)) {}
  // Explicit, so a std::pair never turns into this type unnoticed; both halves are copied and the
  // source is left intact.
  explicit SerializableKeyValuePair(const std::pair<K, V>& pair) : key_(pair.first), value_(pair.second) {}

  const K& Key() const { return key_; }
  void SetKey(K key) { key_ = std::move(key); }
  const V& Value() const { return value_; }
  void SetValue(V value) { value_ = std::move(value); }

  std::pair<K, V> ToKeyValuePair() const { return {key_, value_}; }
  static SerializableKeyValuePair FromKeyValuePair(const std::pair<K, V>& pair) {
    return SerializableKeyValuePair(pair);
  }

 private:
  // The braces value-initialize, so a default pair of string and int holds "" and 0 rather than an
  // indeterminate number.
  K key_{};
  V value_{};
};

// A missing field reads as its default.
template <class K, class V>
void to_json(nlohmann::json& json, const SerializableKeyValuePair<K, V>& pair) {
  // Two inner lists that each start with a string make nlohmann-json build an object, not an
  // array: the pair ("a", 1) gives {"key": "a", "value": 1}.
  json = {{"key", pair.Key()}, {"value", pair.Value()}};
}
template <class K, class V>
void from_json(const nlohmann::json& json, SerializableKeyValuePair<K, V>& pair) {
  // Needed because find() on a non-object just returns end(), so without this check an array or a
  // number would pass as a pair with both fields missing.
  if (!json.is_object()) {
    throw platform::JsonError(std::string("a key-value pair must be a JSON object, not ") + json.type_name());
  }
  // A missing field leaves the pair's current content alone, which is the default only for a
  // freshly made pair. An explicit null is not treated as missing: it goes to get(), which throws
  // for a std::string, for example.
  if (const auto it = json.find("key"); it != json.end()) pair.SetKey(it->template get<K>());
  if (const auto it = json.find("value"); it != json.end()) pair.SetValue(it->template get<V>());
}

// Needs no JSON functions of its own, since template deduction matches a subclass object to its
// SerializableKeyValuePair base.
class StringStringKeyValuePair : public SerializableKeyValuePair<std::string, std::string> {
 public:
  StringStringKeyValuePair() = default;  // for reading
  StringStringKeyValuePair(std::string key, std::string value)
      : SerializableKeyValuePair(std::move(key), std::move(value)) {}
};

// A SerializableKeyValuePair or a subclass of one.
template <class P>
concept SerializableKeyValuePairType = requires {
  typename P::KeyType;
  typename P::ValueType;
  requires std::derived_from<P, SerializableKeyValuePair<typename P::KeyType, typename P::ValueType>>;
};

// Conversions over sequences of pairs. The sequence members are lazy: each
// pass converts the input's elements, in input order, at the advance that
// yields them. The pointer forms give none for a null input.
class SerializableKeyValuePairExtension {
 public:
  template <class K, class V>
  static SerializableKeyValuePair<K, V> ToSerializableKeyValuePair(const std::pair<K, V>& pair) {
    return SerializableKeyValuePair<K, V>::FromKeyValuePair(pair);
  }

  template <class K, class V>
  static Seq<SerializableKeyValuePair<K, V>> ToSerializableKeyValuePairs(const Seq<std::pair<K, V>>& pairs) {
    return Project<SerializableKeyValuePair<K, V>>(
        [](const std::pair<K, V>& pair) { return SerializableKeyValuePair<K, V>::FromKeyValuePair(pair); }, pairs);
  }
  template <class K, class V>
  static std::optional<Seq<SerializableKeyValuePair<K, V>>> ToSerializableKeyValuePairs(
      const Seq<std::pair<K, V>>* pairs) {
    if (pairs == nullptr) return std::nullopt;
    // Dereferencing selects the reference overload, so this does not call itself. An empty input
    // thus gives an engaged optional with an empty sequence, distinct from nullopt.
    return ToSerializableKeyValuePairs(*pairs);
  }

  template <SerializableKeyValuePairType P>
  static Seq<std::pair<typename P::KeyType, typename P::ValueType>> ToKeyValuePairs(const Seq<P>& pairs) {
    // The conversion is inherited, so P may be a subclass; anything it adds beyond key and value
    // is dropped.
    return Project<std::pair<typename P::KeyType, typename P::ValueType>>(
        [](const P& pair) { return pair.ToKeyValuePair(); }, pairs);
  }
  template <SerializableKeyValuePairType P>
  static std::optional<Seq<std::pair<typename P::KeyType, typename P::ValueType>>> ToKeyValuePairs(
      const Seq<P>* pairs) {
    if (pairs == nullptr) return std::nullopt;
    return ToKeyValuePairs(*pairs);
  }

  template <SerializableKeyValuePairType P>
  static Seq<typename P::KeyType> Keys(const Seq<P>& pairs) {
    // The lambda's deduced return type drops the reference, so each key is yielded as a copy that
    // does not depend on the pair's lifetime.
    return Project<typename P::KeyType>([](const P& pair) { return pair.Key(); }, pairs);
  }
  template <SerializableKeyValuePairType P>
  static std::optional<Seq<typename P::KeyType>> Keys(const Seq<P>* pairs) {
    if (pairs == nullptr) return std::nullopt;
    return Keys(*pairs);
  }

  template <SerializableKeyValuePairType P>
  static Seq<typename P::ValueType> Values(const Seq<P>& pairs) {
    return Project<typename P::ValueType>([](const P& pair) { return pair.Value(); }, pairs);
  }
  template <SerializableKeyValuePairType P>
  static std::optional<Seq<typename P::ValueType>> Values(const Seq<P>* pairs) {
    if (pairs == nullptr) return std::nullopt;
    return Values(*pairs);
  }

 private:
  // A lazy projection.
  template <class R, class F, class T>
  static Seq<R> Project(F selector, const Seq<T>& input) {
    return seq::Select(input, std::move(selector));
  }
};

}  // namespace corbelin
