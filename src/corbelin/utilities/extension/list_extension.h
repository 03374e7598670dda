#pragma once
// Random picks and a forgiving insert. Picks draw from the platform's
// global sources: GUID shuffles from GuidSource::Global(), indices from
// Random::Global().

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/sequence.h"
#include "platform/core/random.h"

namespace corbelin {

class ListExtension {
 public:
  // One element chosen at random by position (so a value present twice is
  // picked twice as often): every element gets a fresh GUID, in source
  // order, and the one with the smallest (first on ties) wins. Reads the
  // source once. An empty source fails with InvalidOperationError.
  template <class Source>
  static SeqElementT<Source> PickRandom(Source&& source) {
    using T = SeqElementT<Source>;
    std::optional<T> best;
    platform::Guid bestKey;
    auto& guids = platform::GuidSource::Global();
    Walk(source, [&](const auto& element) {
      const platform::Guid key = guids.NewGuid();
      if (!best || key < bestKey) {
        best.emplace(element);
        bestKey = key;
      }
    });
    if (!best) throw InvalidOperationError(kNoElements);
    return std::move(*best);
  }

  // One of the source's distinct values (default equality), each equally
  // likely; `defaultValue` when the source is empty. The source is copied
  // first, at call time.
  template <class Source>
  static SeqElementT<Source> PickRandomOrDefault(Source&& source, SeqElementT<Source> defaultValue) {
    using T = SeqElementT<Source>;
    std::vector<T> candidates;
    Walk(source, [&](const auto& element) {
      for (const T& seen : candidates) {
        if (seen == element) return;
      }
      candidates.push_back(element);
    });
    if (candidates.empty()) candidates.push_back(std::move(defaultValue));
    return PickRandom(candidates);
  }

  // list[i] for one i drawn uniformly in [0, size). An empty list fails
  // with std::out_of_range. The list is not changed.
  template <class List>
  static auto RandomElement(const List& list) -> std::remove_cvref_t<decltype(list.at(0))> {
    const int index = platform::Random::Global().IntRange(0, static_cast<int>(list.size()));
    return list.at(static_cast<std::size_t>(index));
  }

  // Inserts at `index` when 0 <= index < size, moving the later elements up;
  // otherwise (negative, at or past the end) appends. Never fails on a bad
  // index.
  template <class List, class Item>
  static void TryInsert(List& list, Item&& item, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
      list.insert(list.begin() + index, std::forward<Item>(item));
    } else {
      list.push_back(std::forward<Item>(item));
    }
  }
};

}  // namespace corbelin
