#pragma once
// One-pass operations on sequences (a Seq, or any container), at call time.

#include <utility>
#include <vector>

#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/read_only_collection.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

class EnumerableExtension {
 public:
  // Calls action on every element, front to back, in one pass. The pass is
  // released on every exit, also when action fails. On a container, an
  // action that changes its size fails the walk with InvalidOperationError.
  template <class Source, class Action>
  static void ForEach(Source&& enumerable, Action&& action) {
    Walk(enumerable, std::forward<Action>(action));
  }

  // Item1: the elements for which predicate is true; Item2: the others;
  // both in source order. predicate runs once per element.
  template <class Source, class Predicate>
  static Pair<std::vector<SeqElementT<Source>>, std::vector<SeqElementT<Source>>> Split(Source&& enumerable,
                                                                                       Predicate&& predicate) {
    Pair<std::vector<SeqElementT<Source>>, std::vector<SeqElementT<Source>>> parts;
    Walk(enumerable, [&](const auto& element) {
      if (predicate(element)) {
        parts.Item1.push_back(element);
      } else {
        parts.Item2.push_back(element);
      }
    });
    return parts;
  }

  // A read-only list over a copy taken now; later changes of the source do
  // not show in it.
  template <class Source>
  static ReadOnlyCollection<SeqElementT<Source>> ToReadOnlyCollection(Source&& enumerable) {
    std::vector<SeqElementT<Source>> copy;
    Walk(enumerable, [&copy](const auto& element) { copy.push_back(element); });
    return ReadOnlyCollection<SeqElementT<Source>>(std::move(copy));
  }
};

}  // namespace corbelin
