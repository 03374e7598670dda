#pragma once
// Copies of dictionaries.

#include <unordered_map>

#include "corbelin/utilities/extension/dictionary_add.h"

namespace corbelin {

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
};

}  // namespace corbelin
