#pragma once
// The plain add of a dictionary: a key it already holds is a
// DuplicateKeyError naming the key (when the key has a text form).

#include <fmt/format.h>

#include <string>
#include <utility>

#include "corbelin/utilities/errors.h"

namespace corbelin {

template <class K>
std::string KeyText(const K& key) {
  if constexpr (fmt::is_formattable<K>::value) {
    return fmt::format("{}", key);
  } else {
    return {};
  }
}

// Inserts (key, value); returns the stored value.
template <class Map, class K, class V>
typename Map::mapped_type& DictionaryAdd(Map& dictionary, K&& key, V&& value) {
  auto [it, inserted] = dictionary.try_emplace(std::forward<K>(key), std::forward<V>(value));
  if (!inserted) throw DuplicateKeyError(KeyText(it->first));
  return it->second;
}

}  // namespace corbelin
