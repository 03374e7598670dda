#pragma once
// Helpers over sequences (a Seq, or any container): walking, random order
// and picks, making sequences, and collecting. The lazy members (Shuffle,
// Sample, Enumerate, ToEnumerable, Repeat, Cycle) keep their arguments and
// do their work in each pass; the others work at call time.
//
// Random order: every element gets a fresh random GUID as its sort key (per
// pass), and a stable sort by the keys gives the order.

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/iter_tools.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/list_extensions.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/read_only_collection.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/extension/sequence_operators.h"
#include "platform/core/random.h"

namespace corbelin {

namespace detail {

// The elements of one pass in random order (a GUID per element, stable sort).
template <class T>
std::vector<T> GuidShuffled(const Seq<T>& source) {
  std::vector<std::pair<platform::Guid, T>> keyed;
  auto& guids = platform::GuidSource::Global();
  Walk(source, [&](const T& element) { keyed.emplace_back(guids.NewGuid(), element); });
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> ordered;
  ordered.reserve(keyed.size());
  for (auto& entry : keyed) ordered.push_back(std::move(entry.second));
  return ordered;
}

// Yields a vector made at the first advance of each pass.
template <class T, class Make>
Seq<T> LazyVector(Make make) {
  struct VectorWalk {
    Make make;
    std::vector<T> values;
    std::size_t next = 0;
    bool made = false;
    std::optional<T> Next() {
      if (!made) {
        made = true;
        values = make();
      }
      if (next >= values.size()) return std::nullopt;
      return std::move(values[next++]);
    }
    void Release() {}
  };
  return MakeLazySeq<T>([make] { return VectorWalk{make, {}}; });
}

template <class W>
using WeightOf = SeqElementT<W>;

template <class T>
struct IsTupleValue : std::false_type {};
template <class... Ts>
struct IsTupleValue<std::tuple<Ts...>> : std::true_type {};
template <class A, class B>
struct IsTupleValue<std::pair<A, B>> : std::true_type {};

}  // namespace detail

class EnumerableExtension {
 public:
  // [SECTION] Walking

  // Calls action on every element, front to back, in one pass. The pass is
  // released on every exit, also when action fails. On a container, an
  // action that changes its size fails the walk with InvalidOperationError.
  template <class Source, class Action>
  static void ForEach(Source&& enumerable, Action&& action) {
    Walk(enumerable, std::forward<Action>(action));
  }

  // Copies the whole sequence first, then calls action on every element of
  // the copy: the action may change the source freely.
  template <class Source, class Action>
  static void SafeForEach(Source&& enumerable, Action&& action) {
    std::vector<SeqElementT<Source>> copy;
    Walk(enumerable, [&copy](const auto& element) { copy.push_back(element); });
    ListExtensions::ForEach(copy, std::forward<Action>(action));
  }

  // [SECTION] Random order and picks

  // All elements in a new random order at every pass.
  template <class Source>
  static Seq<SeqElementT<Source>> Shuffle(Source&& enumerable) {
    using T = SeqElementT<Source>;
    Seq<T> kept = ToSeq(std::forward<Source>(enumerable));
    return detail::LazyVector<T>([kept] { return detail::GuidShuffled(kept); });
  }

  // The first `count` elements of a shuffle (the whole source is shuffled).
  template <class Source>
  static Seq<SeqElementT<Source>> Sample(Source&& enumerable, int count) {
    return seq::Take(Shuffle(std::forward<Source>(enumerable)), count);
  }

  // One element, uniformly: the first of a shuffle. An empty source fails
  // with "Sequence contains no elements".
  template <class Source>
  static SeqElementT<Source> Choice(Source&& enumerable) {
    return seq::First(Shuffle(std::forward<Source>(enumerable)));
  }

  // One element with a chance proportional to its weight: a draw in
  // [0, total) (integers) or [0, total] (floats) is lowered by each weight
  // in turn, elements and weights paired strictly; the element whose weight
  // takes it below zero is the pick. All weights 0 (or nothing to pick from)
  // fail with "Sequence contains no matching element"; the pairing reaching
  // the end of the shorter of the two first fails with "The number of items
  // is different". A float draw that lands on the total itself picks the
  // last element with a positive weight.
  template <class Source, class Weights>
    requires std::is_arithmetic_v<detail::WeightOf<Weights>>
  static SeqElementT<Source> Choice(Source&& enumerable, Weights&& weights) {
    using T = SeqElementT<Source>;
    using W = detail::WeightOf<Weights>;
    // Read the weights once: the total and the pairing see the same values.
    std::vector<W> fixed;
    Walk(weights, [&fixed](const W& w) { fixed.push_back(w); });
    W total{};
    for (const W& w : fixed) total += w;
    auto& random = platform::Random::Global();
    if constexpr (std::is_integral_v<W>) {
      std::int32_t sumWeight = random.IntRange(0, static_cast<int>(total));
      auto lowers = [&sumWeight](const T&, const W& weight) {
        sumWeight = static_cast<std::int32_t>(static_cast<std::uint32_t>(sumWeight) - static_cast<std::uint32_t>(weight));
        return sumWeight < 0;
      };
      return PickWeighted(std::forward<Source>(enumerable), fixed, lowers).Item1;
    } else {
      float sumWeight = random.FloatRange(0.0F, static_cast<float>(total));
      std::optional<T> lastPositive;
      auto lowers = [&](const T& element, const W& weight) {
        if (weight > 0) lastPositive = element;
        sumWeight -= static_cast<float>(weight);
        return sumWeight < 0.0F;
      };
      try {
        return PickWeighted(std::forward<Source>(enumerable), fixed, lowers).Item1;
      } catch (const InvalidOperationError& e) {
        if (total <= 0 || !lastPositive || std::string_view(e.what()) != kNoMatchingElement) throw;
        return *lastPositive;
      }
    }
  }

  // [SECTION] Making sequences

  // Pairs (running number, element), numbered from `start`. The counter
  // belongs to the returned sequence: a second pass goes on numbering.
  template <class Source>
  static Seq<Pair<int, SeqElementT<Source>>> Enumerate(Source&& enumerable, int start = 0) {
    using T = SeqElementT<Source>;
    using P = Pair<int, T>;
    auto counter = std::make_shared<int>(start);
    Seq<P> numbered = seq::Select(ToSeq(std::forward<Source>(enumerable)), [counter](const T& element) {
      return P{(*counter)++, element};
    });
    return numbered;
  }

  // Exactly one element, `item`.
  template <class T>
    requires(!detail::IsTupleValue<std::decay_t<T>>::value)
  static Seq<std::decay_t<T>> ToEnumerable(T&& item) {
    return Seq<std::decay_t<T>>(std::vector<std::decay_t<T>>{std::forward<T>(item)});
  }

  // The elements of a tuple (std::tuple or std::pair), untyped, in order.
  template <class Tuple>
    requires detail::IsTupleValue<Tuple>::value
  static Seq<std::any> ToEnumerable(const Tuple& tuple) {
    return AnyElements(tuple);
  }

  // The same, each element converted to T when the pass reaches it; an
  // element of another type fails with InvalidCastError there.
  template <class T, class Tuple>
    requires detail::IsTupleValue<Tuple>::value
  static Seq<T> ToEnumerable(const Tuple& tuple) {
    return seq::Select(AnyElements(tuple), [](const std::any& element) -> T {
      if (const T* value = std::any_cast<T>(&element)) return *value;
      throw InvalidCastError("a tuple element is not of the type asked for");
    });
  }

  // `item`, `count` times per pass; nothing for a count of 0 or less.
  template <class T>
  static Seq<std::decay_t<T>> Repeat(T&& item, int count) {
    using V = std::decay_t<T>;
    struct RepeatWalk {
      V item;
      int countdown;
      std::optional<V> Next() {
        if (countdown-- <= 0) return std::nullopt;
        return item;
      }
      void Release() {}
    };
    return MakeLazySeq<V>([item = V(std::forward<T>(item)), count] { return RepeatWalk{item, count}; });
  }

  // The source's elements, then the same again and again without end (the
  // source is read once per pass and kept); empty for an empty source.
  template <class Source>
  static Seq<SeqElementT<Source>> Cycle(Source&& enumerable) {
    using T = SeqElementT<Source>;
    struct CycleWalk {
      PassOver<T> source;
      std::vector<T> cache;
      std::optional<T> pending;  // handed out, cached at the next advance
      bool sourceDone = false;
      std::size_t next = 0;
      std::optional<T> Next() {
        if (!sourceDone) {
          if (pending) {
            cache.push_back(std::move(*pending));
            pending.reset();
          }
          if (source.MoveNext()) {
            pending = source.Current();
            return pending;
          }
          sourceDone = true;
          source.Release();
        }
        if (cache.empty()) return std::nullopt;
        if (next >= cache.size()) next = 0;
        return cache[next++];
      }
      void Release() { source.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(enumerable));
    return MakeLazySeq<T>([kept] { return CycleWalk{PassOver<T>(kept), {}, std::nullopt}; });
  }

  // [SECTION] Collecting

  // Item1: the elements for which predicate is true; Item2: the others;
  // both in source order. predicate runs once per element.
  template <class Source, class Predicate>
  static Pair<std::vector<SeqElementT<Source>>, std::vector<SeqElementT<Source>>> Split(Source&& enumerable,
                                                                                       Predicate&& predicate) {
    return seq::Split(std::forward<Source>(enumerable), std::forward<Predicate>(predicate));
  }

  // A read-only list over a copy taken now; later changes of the source do
  // not show in it.
  template <class Source>
  static ReadOnlyCollection<SeqElementT<Source>> ToReadOnlyCollection(Source&& enumerable) {
    std::vector<SeqElementT<Source>> copy;
    Walk(enumerable, [&copy](const auto& element) { copy.push_back(element); });
    return ReadOnlyCollection<SeqElementT<Source>>(std::move(copy));
  }

 private:
  template <class Tuple>
  static Seq<std::any> AnyElements(const Tuple& tuple) {
    std::vector<std::any> values = std::apply([](const auto&... e) { return std::vector<std::any>{std::any(e)...}; },
                                              tuple);
    return Seq<std::any>(std::move(values));
  }

  // The first (element, weight) pair, paired strictly, for which `lowers` is true.
  template <class Source, class W, class Lowers>
  static auto PickWeighted(Source&& enumerable, const std::vector<W>& weights, Lowers& lowers) {
    const auto pairs = IterTools::StrictZip(std::forward<Source>(enumerable), Seq<W>::View(weights));
    return seq::First(pairs, [&lowers](const auto& pair) { return lowers(pair.Item1, pair.Item2); });
  }
};

}  // namespace corbelin
