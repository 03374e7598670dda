#pragma once
// Operators on sequences of pairs (Pair with Item1 and Item2, or std::pair)
// that take the caller's function of the two parts instead of a function of
// the whole pair. Each forwards to the general operator of the same name
// through an adapter that copies the pair's first part, then its second, and
// calls the function with (first, second): the function never changes the
// pairs. Laziness and failures are those of the general operator.

#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/enumerable_extension.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence_operators.h"

namespace corbelin {

namespace detail {

template <class P>
auto FirstPartOf(const P& pair) {
  if constexpr (requires { pair.Item1; }) {
    return pair.Item1;
  } else {
    return pair.first;
  }
}
template <class P>
auto SecondPartOf(const P& pair) {
  if constexpr (requires { pair.Item2; }) {
    return pair.Item2;
  } else {
    return pair.second;
  }
}

// Calls the held function with copies of a pair's parts.
template <class F>
struct PartAdapter {
  F func;
  template <class P>
  decltype(auto) operator()(const P& pair) const {
    auto first = FirstPartOf(pair);
    auto second = SecondPartOf(pair);
    return func(first, second);
  }
};
template <class F>
PartAdapter<std::decay_t<F>> Adapt(F&& func) {
  return PartAdapter<std::decay_t<F>>{std::forward<F>(func)};
}

template <class S>
using FirstPartT = decltype(FirstPartOf(std::declval<const SeqElementT<S>&>()));
template <class S>
using SecondPartT = decltype(SecondPartOf(std::declval<const SeqElementT<S>&>()));

}  // namespace detail

class TupleExtensions {
 public:
  // [SECTION] At call time

  template <class Source, class Predicate>
  static SeqElementT<Source> First(Source&& tuples, Predicate predicate) {
    return seq::First(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static SeqElementT<Source> FirstOrDefault(Source&& tuples, Predicate predicate) {
    return seq::FirstOrDefault(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static SeqElementT<Source> Last(Source&& tuples, Predicate predicate) {
    return seq::Last(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static SeqElementT<Source> LastOrDefault(Source&& tuples, Predicate predicate) {
    return seq::LastOrDefault(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static SeqElementT<Source> Single(Source&& tuples, Predicate predicate) {
    return seq::Single(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static SeqElementT<Source> SingleOrDefault(Source&& tuples, Predicate predicate) {
    return seq::SingleOrDefault(tuples, detail::Adapt(std::move(predicate)));
  }

  // func(running value, first part, second part) for every pair, from `seed`.
  template <class Source, class R, class Func>
  static R Aggregate(Source&& tuples, R seed, Func func) {
    return seq::Aggregate(tuples, std::move(seed), [&func](R running, const auto& pair) {
      auto first = detail::FirstPartOf(pair);
      auto second = detail::SecondPartOf(pair);
      return func(std::move(running), first, second);
    });
  }

  template <class Source, class Selector>
  static auto Min(Source&& tuples, Selector selector) {
    return seq::Min(tuples, detail::Adapt(std::move(selector)));
  }
  template <class Source, class Selector>
  static auto Max(Source&& tuples, Selector selector) {
    return seq::Max(tuples, detail::Adapt(std::move(selector)));
  }
  template <class Source, class Predicate>
  static bool Any(Source&& tuples, Predicate predicate) {
    return seq::Any(tuples, detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Predicate>
  static bool All(Source&& tuples, Predicate predicate) {
    return seq::All(tuples, detail::Adapt(std::move(predicate)));
  }

  // action(first part, second part) for every pair, in sequence order, in one pass.
  template <class Source, class Action>
  static void ForEach(Source&& tuples, Action&& action) {
    EnumerableExtension::ForEach(std::forward<Source>(tuples), detail::Adapt(std::forward<Action>(action)));
  }
  // The same over a copy of the pairs taken first.
  template <class Source, class Action>
  static void SafeForEach(Source&& tuples, Action&& action) {
    EnumerableExtension::SafeForEach(std::forward<Source>(tuples), detail::Adapt(std::forward<Action>(action)));
  }

  // First parts as keys, second parts as values, in order; a repeated first
  // part fails with DuplicateKeyError, an empty one with ArgumentNullError.
  template <class Source>
  static auto ToDictionary(Source&& tuples) {
    return seq::ToDictionary(
        tuples, [](const auto& pair) { return detail::FirstPartOf(pair); },
        [](const auto& pair) { return detail::SecondPartOf(pair); });
  }

  // All first parts and all second parts, each in input order.
  template <class Source>
  static Pair<std::vector<detail::FirstPartT<Source>>, std::vector<detail::SecondPartT<Source>>> Unzip(
      Source&& tuples) {
    Pair<std::vector<detail::FirstPartT<Source>>, std::vector<detail::SecondPartT<Source>>> parts;
    Walk(tuples, [&parts](const auto& pair) {
      parts.Item1.push_back(detail::FirstPartOf(pair));
      parts.Item2.push_back(detail::SecondPartOf(pair));
    });
    return parts;
  }

  // The pairs that match and those that do not, each in input order.
  template <class Source, class Predicate>
  static auto Split(Source&& tuples, Predicate predicate) {
    return EnumerableExtension::Split(std::forward<Source>(tuples), detail::Adapt(std::move(predicate)));
  }

  // [SECTION] Lazy

  template <class Source, class Predicate>
  static Seq<SeqElementT<Source>> Where(Source&& tuples, Predicate predicate) {
    return seq::Where(std::forward<Source>(tuples), detail::Adapt(std::move(predicate)));
  }
  template <class Source, class Selector>
  static auto Select(Source&& tuples, Selector selector) {
    return seq::Select(std::forward<Source>(tuples), detail::Adapt(std::move(selector)));
  }
  template <class Source, class Selector>
  static auto SelectMany(Source&& tuples, Selector selector) {
    return seq::SelectMany(std::forward<Source>(tuples), detail::Adapt(std::move(selector)));
  }
  // Groups of whole pairs, in the order of each key's first occurrence.
  template <class Source, class KeySelector>
  static auto GroupBy(Source&& tuples, KeySelector keySelector) {
    return seq::GroupBy(std::forward<Source>(tuples), detail::Adapt(std::move(keySelector)));
  }
  // Whole pairs by ascending key, stable; ThenBy refines it.
  template <class Source, class KeySelector>
  static auto OrderBy(Source&& tuples, KeySelector keySelector) {
    return seq::OrderBy(std::forward<Source>(tuples), detail::Adapt(std::move(keySelector)));
  }
};

}  // namespace corbelin
