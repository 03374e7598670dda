#pragma once
// Copies, merges and text forms of dictionaries. Every dictionary made here
// is a new hash dictionary with the key type's default hash and equality,
// filled in the enumeration order of its input; the inputs are never changed.
//
// The text form of a key or value is its type's own: texts as they are,
// numbers in their shortest form, flags as "True" / "False", a type's
// ToString() when it has one; an empty value has none (null).

#include <fmt/format.h>

#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/dictionary_add.h"
#include "corbelin/utilities/extension/nullable.h"
#include "platform/di/type_name.h"

namespace corbelin {

// The text form of a value, or none for an empty one.
template <class T>
std::optional<std::string> TextFormOf(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return std::string(value ? "True" : "False");
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_same_v<T, std::any>) {
    if (!value.has_value()) return std::nullopt;
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
    if (const auto* i = std::any_cast<int>(&value)) return TextFormOf(*i);
    if (const auto* l = std::any_cast<long long>(&value)) return TextFormOf(*l);
    if (const auto* l = std::any_cast<long>(&value)) return TextFormOf(*l);
    if (const auto* f = std::any_cast<float>(&value)) return TextFormOf(*f);
    if (const auto* d = std::any_cast<double>(&value)) return TextFormOf(*d);
    if (const auto* b = std::any_cast<bool>(&value)) return TextFormOf(*b);
    return platform::ShortTypeName(value.type());  // a value of another type writes its type's name
  } else if constexpr (detail::NullableKind<T>::value || std::is_pointer_v<T>) {
    if (IsEmptyValue(value)) return std::nullopt;
    return TextFormOf(*value);
  } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
    return std::string(value.ToString());
  } else {
    return fmt::format("{}", value);
  }
}

class DictionaryExtension {
 public:
  // A new, independent hash dictionary with every pair of `source` (shallow),
  // filled in the source's enumeration order and using the key type's
  // default hash and equality. Two keys that `source` tells apart but the
  // default equality does not make the add fail with DuplicateKeyError.
  template <class Map>
  static std::unordered_map<typename Map::key_type, typename Map::mapped_type> Copy(const Map& source) {
    std::unordered_map<typename Map::key_type, typename Map::mapped_type> copy;
    for (const auto& [key, value] : source) DictionaryAdd(copy, key, value);
    return copy;
  }

  // A null source gives a new empty dictionary.
  template <class Map>
  static std::unordered_map<typename Map::key_type, typename Map::mapped_type> Copy(const Map* source) {
    if (source == nullptr) return {};
    return Copy(*source);
  }

  // Every key of every input; a key present in several takes the value of
  // the earliest input (`source` first, then the others in order; null
  // inputs are skipped). A shared key never fails.
  template <class Map>
  static std::unordered_map<typename Map::key_type, typename Map::mapped_type> Merge(
      const Map* source, std::initializer_list<const std::type_identity_t<Map>*> dictionaries = {}) {
    auto combined = Copy(source);
    for (const Map* further : dictionaries) {
      if (further == nullptr) continue;
      for (const auto& [key, value] : *further) combined.try_emplace(key, value);
    }
    return combined;
  }
  template <class Map, class... More>
    requires(!std::is_pointer_v<Map>)
  static std::unordered_map<typename Map::key_type, typename Map::mapped_type> Merge(const Map& source,
                                                                                     const More&... dictionaries) {
    return Merge(&source, {&dictionaries...});
  }

  // Keys by their text form, values kept as they are (untyped). Two keys
  // with one text form fail with DuplicateKeyError; a null source gives an
  // empty dictionary.
  template <class Map>
  static std::unordered_map<std::string, std::any> ToGeneric(const Map* source) {
    std::unordered_map<std::string, std::any> result;
    if (source == nullptr) return result;
    for (const auto& [key, value] : *source) DictionaryAdd(result, KeyText(key), std::any(value));
    return result;
  }
  template <class Map>
  static std::unordered_map<std::string, std::any> ToGeneric(const Map& source) {
    return ToGeneric(&source);
  }

  // Keys and values by their text forms; an empty value stays empty (null).
  template <class Map>
  static std::unordered_map<std::string, std::optional<std::string>> ToStringVals(const Map* source) {
    std::unordered_map<std::string, std::optional<std::string>> result;
    if (source == nullptr) return result;
    for (const auto& [key, value] : *source) DictionaryAdd(result, KeyText(key), TextFormOf(value));
    return result;
  }
  template <class Map>
  static std::unordered_map<std::string, std::optional<std::string>> ToStringVals(const Map& source) {
    return ToStringVals(&source);
  }

  // The text form of the value under `key`; none when the key is absent or
  // its value is empty.
  template <class Map>
  static std::optional<std::string> TryGetString(const Map& source, const std::string& key) {
    const auto it = source.find(key);
    if (it == source.end()) return std::nullopt;
    return TextFormOf(it->second);
  }

  // "{key=value,key=value}" in the dictionary's enumeration order; an empty
  // value renders as nothing.
  template <class Map>
  static std::string ToDebugString(const Map& dictionary) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : dictionary) {
      if (!first) text += ",";
      first = false;
      text += TextFormOf(key).value_or("") + "=" + TextFormOf(value).value_or("");
    }
    return text + "}";
  }
  template <class Map>
  static std::string ToDebugString(const Map* dictionary) {
    if (dictionary == nullptr) throw ArgumentNullError("dictionary");
    return ToDebugString(*dictionary);
  }

 private:
  template <class K>
  static std::string KeyText(const K& key) {
    std::optional<std::string> text = TextFormOf(key);
    if (!text) throw ArgumentNullError("key");
    return *text;
  }
};

}  // namespace corbelin
