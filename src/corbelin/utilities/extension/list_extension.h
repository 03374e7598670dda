#pragma once
// Random picks, shuffles and searches with a fallback. Picks draw from the
// platform's global sources: GUID shuffles from GuidSource::Global() (a
// fresh GUID per element as its sort key, stable order), indices from
// Random::Global(). The lazy members draw anew on every pass.

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/enumerable_extension.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/extension/sequence_operators.h"
#include "platform/core/random.h"

namespace corbelin {

class ListExtension {
 public:
  // [SECTION] One element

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

  // [SECTION] Several elements

  // `amount` elements from `amount` different positions of `seedData`, in
  // the order drawn (a position drawn again is drawn anew). Asking for more
  // elements than there are positions fails with ArgumentOutOfRangeError
  // before anything is drawn; 0 or less gives an empty list.
  template <class T>
  static std::vector<T> GetListRandom(const std::vector<T>& seedData, int amount) {
    std::vector<T> result;
    if (amount <= 0) return result;
    if (static_cast<std::size_t>(amount) > seedData.size()) {
      throw ArgumentOutOfRangeError("amount", std::to_string(amount));
    }
    std::unordered_set<int> used;
    auto& random = platform::Random::Global();
    while (static_cast<int>(result.size()) < amount) {
      const int position = random.IntRange(0, static_cast<int>(seedData.size()));
      if (!used.insert(position).second) continue;
      result.push_back(seedData[static_cast<std::size_t>(position)]);
    }
    return result;
  }

  // `amount` independent draws in [rangeMin, rangeMax); values may repeat.
  // `obj` is not read.
  template <class Any>
  static std::vector<int> GetRandomListInt(const Any& obj, int amount, int rangeMin, int rangeMax) {
    (void)obj;
    std::vector<int> result;
    auto& random = platform::Random::Global();
    for (int i = 0; i < amount; ++i) result.push_back(random.IntRange(rangeMin, rangeMax));
    return result;
  }

  // Every element of `source` in a new random order at every pass.
  template <class Source>
  static Seq<SeqElementT<Source>> ShuffleSource(Source&& source) {
    return EnumerableExtension::Shuffle(std::forward<Source>(source));
  }

  // The first `count` elements of a shuffle: a sample without repetition of
  // positions; nothing for a count of 0 or less.
  template <class Source>
  static Seq<SeqElementT<Source>> PickRandom(Source&& source, int count) {
    return seq::Take(ShuffleSource(std::forward<Source>(source)), count);
  }

  // Up to `count` distinct values (default equality) in random order, from
  // a copy of `source` taken now; when it has fewer than `count` elements,
  // `defaultValue` joins the candidates once (merging with an equal value).
  template <class Source>
  static Seq<SeqElementT<Source>> PickRandomOrDefault(Source&& source, int count, SeqElementT<Source> defaultValue) {
    using T = SeqElementT<Source>;
    std::vector<T> copy;
    Walk(source, [&copy](const auto& element) { copy.push_back(element); });
    std::vector<T> filler;
    if (static_cast<int>(copy.size()) < count) filler.assign(static_cast<std::size_t>(count) - copy.size(), defaultValue);
    std::vector<T> candidates = seq::DistinctUnion<T>({&copy, &filler});
    return PickRandom(Seq<T>(std::move(candidates)), count);
  }

  // [SECTION] Searching and inserting

  // The first element that satisfies `predicate`: true, with the element and
  // its position; otherwise false, the default value and the element count.
  // A missing source or predicate fails with ArgumentNullError first.
  template <class Source, class Predicate>
  static bool TryGetItem(const Source* source, const Predicate& predicate, SeqElementT<Source>& item, int& index) {
    if (source == nullptr) throw ArgumentNullError("source");
    if (IsEmptyValue(predicate)) throw ArgumentNullError("predicate");
    index = 0;
    bool found = false;
    seq::WalkWhile(*source, [&](const auto& element) {
      if (predicate(element)) {
        item = element;
        found = true;
        return false;
      }
      ++index;
      return true;
    });
    if (!found) item = SeqElementT<Source>{};
    return found;
  }
  template <class Source, class Predicate>
    requires(!std::is_pointer_v<Source>)
  static bool TryGetItem(const Source& source, const Predicate& predicate, SeqElementT<Source>& item, int& index) {
    return TryGetItem(&source, predicate, item, index);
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
