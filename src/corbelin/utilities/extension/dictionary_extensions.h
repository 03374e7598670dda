#pragma once
// Get-or-add on dictionaries (any map with find and try_emplace).

#include <utility>

#include "corbelin/utilities/extension/dictionary_add.h"

namespace corbelin {

class DictionaryExtensions {
 public:
  // At call time. The value under `key` when present (valueFunc is not
  // called); otherwise valueFunc() is called once, added with the plain add
  // and the stored value returned. An empty result is stored like any other.
  // A failure of valueFunc leaves the dictionary unchanged; a valueFunc that
  // adds `key` itself makes the add fail with DuplicateKeyError.
  template <class Map, class Func>
  static typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key,
                                             Func&& valueFunc) {
    if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
    typename Map::mapped_type value = std::forward<Func>(valueFunc)();
    DictionaryAdd(dictionary, key, std::move(value));
    return dictionary.find(key)->second;
  }
};

}  // namespace corbelin
