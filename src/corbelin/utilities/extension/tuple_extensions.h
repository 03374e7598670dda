#pragma once
// Operations on sequences of pairs.

#include <utility>

#include "corbelin/utilities/extension/enumerable_extension.h"

namespace corbelin {

class TupleExtensions {
 public:
  // action(first part, second part) for every pair, in sequence order, in
  // one pass. Takes Pair (Item1, Item2) or std::pair elements.
  template <class Source, class Action>
  static void ForEach(Source&& tuples, Action&& action) {
    EnumerableExtension::ForEach(std::forward<Source>(tuples), [&action](const auto& pair) {
      if constexpr (requires { pair.Item1; }) {
        action(pair.Item1, pair.Item2);
      } else {
        action(pair.first, pair.second);
      }
    });
  }
};

}  // namespace corbelin
