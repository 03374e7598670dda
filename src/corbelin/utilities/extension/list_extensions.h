#pragma once
// Walks and lookups on lists and dictionaries, at call time.

#include <utility>

#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

class ListExtensions {
 public:
  // Calls action on every element, front to back. An action that changes
  // the list's size fails the walk with InvalidOperationError before the
  // next element.
  template <class List, class Action>
  static void ForEach(List& list, Action&& action) {
    detail::GuardedWalk(list, std::forward<Action>(action));
  }

  // The position of the first element for which func is true, or -1. Later
  // elements are not tested.
  template <class List, class Func>
  static int FirstIndex(const List& list, Func&& func) {
    int index = 0;
    for (const auto& element : list) {
      if (func(element)) return index;
      ++index;
    }
    return -1;
  }

  // The value under `key`, or the value type's default. An empty key
  // (null, empty optional) gives the default without a lookup. Adds nothing.
  template <class Map>
  static typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key) {
    if (IsEmptyValue(key)) return typename Map::mapped_type{};
    if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
    return typename Map::mapped_type{};
  }
};

}  // namespace corbelin
