#pragma once
// The general sequence operators the helper families are built on: first,
// last and single (with their or-default forms), filter, project, flatten,
// group, stable order, fold, minimum and maximum, any and all, take,
// distinct, union and to-dictionary. A source is a Seq (walked in one pass,
// released on every exit) or any container. Lazy operators keep their
// arguments (a container is copied at the call, as ToSeq does) and do their
// work in each pass; the others work at call time.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/dictionary_add.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin::seq {

// [SECTION] Walking with an early stop

// Calls fn on each element until it returns false. A Seq's pass is released
// on every exit.
template <class S, class F>
void WalkWhile(S&& source, F&& fn) {
  if constexpr (kIsSeq<S>) {
    auto enumerator = source.GetEnumerator();
    try {
      while (enumerator->MoveNext()) {
        if (!fn(enumerator->Current())) break;
      }
    } catch (...) {
      detail::ReleaseQuietly(enumerator.get());
      throw;
    }
    enumerator->Release();
  } else {
    for (const auto& element : source) {
      if (!fn(element)) break;
    }
  }
}

// [SECTION] First, last, single

template <class S, class P>
SeqElementT<S> First(S&& source, P&& predicate) {
  std::optional<SeqElementT<S>> found;
  WalkWhile(source, [&](const auto& element) {
    if (!predicate(element)) return true;
    found.emplace(element);
    return false;
  });
  if (!found) throw InvalidOperationError(kNoMatchingElement);
  return std::move(*found);
}

template <class S>
SeqElementT<S> First(S&& source) {
  std::optional<SeqElementT<S>> found;
  WalkWhile(source, [&](const auto& element) {
    found.emplace(element);
    return false;
  });
  if (!found) throw InvalidOperationError(kNoElements);
  return std::move(*found);
}

template <class S, class P>
SeqElementT<S> FirstOrDefault(S&& source, P&& predicate) {
  std::optional<SeqElementT<S>> found;
  WalkWhile(source, [&](const auto& element) {
    if (!predicate(element)) return true;
    found.emplace(element);
    return false;
  });
  return found ? std::move(*found) : SeqElementT<S>{};
}

template <class S, class P>
std::optional<SeqElementT<S>> LastMatch(S&& source, P&& predicate) {
  std::optional<SeqElementT<S>> found;
  WalkWhile(source, [&](const auto& element) {
    if (predicate(element)) {
      found.reset();
      found.emplace(element);
    }
    return true;
  });
  return found;
}

template <class S, class P>
SeqElementT<S> Last(S&& source, P&& predicate) {
  auto found = LastMatch(source, predicate);
  if (!found) throw InvalidOperationError(kNoMatchingElement);
  return std::move(*found);
}

template <class S, class P>
SeqElementT<S> LastOrDefault(S&& source, P&& predicate) {
  auto found = LastMatch(source, predicate);
  return found ? std::move(*found) : SeqElementT<S>{};
}

// The only match; a second match fails at once, without reading further.
template <class S, class P>
std::optional<SeqElementT<S>> OnlyMatch(S&& source, P&& predicate) {
  std::optional<SeqElementT<S>> found;
  WalkWhile(source, [&](const auto& element) {
    if (!predicate(element)) return true;
    if (found) throw InvalidOperationError(kMoreThanOneMatch);
    found.emplace(element);
    return true;
  });
  return found;
}

template <class S, class P>
SeqElementT<S> Single(S&& source, P&& predicate) {
  auto found = OnlyMatch(source, predicate);
  if (!found) throw InvalidOperationError(kNoMatchingElement);
  return std::move(*found);
}

template <class S, class P>
SeqElementT<S> SingleOrDefault(S&& source, P&& predicate) {
  auto found = OnlyMatch(source, predicate);
  return found ? std::move(*found) : SeqElementT<S>{};
}

// [SECTION] Fold, extremes, any, all

template <class S, class R, class F>
R Aggregate(S&& source, R seed, F&& func) {
  Walk(source, [&](const auto& element) { seed = func(std::move(seed), element); });
  return seed;
}

namespace detail {
template <class R>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// The smallest (less) or largest selector result. Results that are absent
// are skipped; an empty input gives an absent result when the result type
// has one, else fails with "Sequence contains no elements".
template <bool Largest, class S, class Sel>
auto Extreme(S&& source, Sel&& selector) {
  using R = std::decay_t<std::invoke_result_t<Sel&, const SeqElementT<S>&>>;
  std::optional<R> best;
  Walk(source, [&](const auto& element) {
    R value = selector(element);
    if constexpr (IsOptional<R>::value) {
      if (!value) return;
    }
    const bool better = !best || (Largest ? *best < value : value < *best);
    if (better) best = std::move(value);
  });
  if constexpr (IsOptional<R>::value) {
    return best ? std::move(*best) : R{};
  } else {
    if (!best) throw InvalidOperationError(kNoElements);
    return std::move(*best);
  }
}
}  // namespace detail

template <class S, class Sel>
auto Min(S&& source, Sel&& selector) {
  return detail::Extreme<false>(source, selector);
}

template <class S, class Sel>
auto Max(S&& source, Sel&& selector) {
  return detail::Extreme<true>(source, selector);
}

template <class S, class P>
bool Any(S&& source, P&& predicate) {
  bool any = false;
  WalkWhile(source, [&](const auto& element) {
    any = predicate(element);
    return !any;
  });
  return any;
}

template <class S, class P>
bool All(S&& source, P&& predicate) {
  bool all = true;
  WalkWhile(source, [&](const auto& element) {
    all = predicate(element);
    return all;
  });
  return all;
}

// [SECTION] Lazy projections

template <class S, class P>
Seq<SeqElementT<S>> Where(S&& source, P predicate) {
  using T = SeqElementT<S>;
  struct FilterWalk {
    PassOver<T> input;
    P predicate;
    std::optional<T> Next() {
      while (input.MoveNext()) {
        if (predicate(input.Current())) return input.Current();
      }
      return std::nullopt;
    }
    void Release() { input.Release(); }
  };
  Seq<T> kept = ToSeq(std::forward<S>(source));
  return MakeLazySeq<T>([kept, predicate] { return FilterWalk{PassOver<T>(kept), predicate}; });
}

template <class S, class Sel>
auto Select(S&& source, Sel selector) {
  using T = SeqElementT<S>;
  using R = std::decay_t<std::invoke_result_t<Sel&, const T&>>;
  struct ProjectWalk {
    PassOver<T> input;
    Sel selector;
    std::optional<R> Next() {
      if (!input.MoveNext()) return std::nullopt;
      return selector(input.Current());
    }
    void Release() { input.Release(); }
  };
  Seq<T> kept = ToSeq(std::forward<S>(source));
  return MakeLazySeq<R>([kept, selector] { return ProjectWalk{PassOver<T>(kept), selector}; });
}

// The sequences `selector` returns, joined end to end.
template <class S, class Sel>
auto SelectMany(S&& source, Sel selector) {
  using T = SeqElementT<S>;
  using Inner = std::decay_t<std::invoke_result_t<Sel&, const T&>>;
  using R = SeqElementT<Inner>;
  struct FlattenWalk {
    PassOver<T> outer;
    Sel selector;
    PassOver<R> inner;
    bool haveInner = false;
    std::optional<R> Next() {
      while (true) {
        if (haveInner && inner.MoveNext()) return inner.Current();
        inner.Release();
        if (!outer.MoveNext()) return std::nullopt;
        inner = PassOver<R>(ToSeq(selector(outer.Current())));
        haveInner = true;
      }
    }
    void Release() { ReleaseInOrder(&inner, &outer); }
  };
  Seq<T> kept = ToSeq(std::forward<S>(source));
  return MakeLazySeq<R>([kept, selector] { return FlattenWalk{PassOver<T>(kept), selector, PassOver<R>()}; });
}

// The first `count` elements (none for a count of 0 or less).
template <class S>
Seq<SeqElementT<S>> Take(S&& source, int count) {
  using T = SeqElementT<S>;
  struct TakeWalk {
    PassOver<T> input;
    int left;
    std::optional<T> Next() {
      if (left <= 0 || !input.MoveNext()) return std::nullopt;
      --left;
      return input.Current();
    }
    void Release() { input.Release(); }
  };
  Seq<T> kept = ToSeq(std::forward<S>(source));
  return MakeLazySeq<T>([kept, count] { return TakeWalk{PassOver<T>(kept), count}; });
}

// The distinct values of the sources, in order of first occurrence, by the
// element type's default equality.
template <class T>
std::vector<T> DistinctUnion(std::initializer_list<const std::vector<T>*> sources) {
  std::vector<T> distinct;
  for (const std::vector<T>* values : sources) {
    for (const T& value : *values) {
      if (std::find(distinct.begin(), distinct.end(), value) == distinct.end()) distinct.push_back(value);
    }
  }
  return distinct;
}

// [SECTION] Grouping and ordering

// A key with the elements that have it, in source order.
template <class K, class T>
struct Grouping {
  K Key;
  std::vector<T> Elements;

  auto begin() const { return Elements.begin(); }
  auto end() const { return Elements.end(); }
  std::size_t size() const { return Elements.size(); }
};

// Groups in the order of each key's first occurrence; a pass reads the
// whole input at its first step.
template <class S, class KeySel>
auto GroupBy(S&& source, KeySel keySelector) {
  using T = SeqElementT<S>;
  using K = std::decay_t<std::invoke_result_t<KeySel&, const T&>>;
  using G = Grouping<K, T>;
  struct GroupWalk {
    Seq<T> input;
    KeySel keySelector;
    std::vector<G> groups;
    std::size_t next = 0;
    bool read = false;
    std::optional<G> Next() {
      if (!read) {
        read = true;
        Walk(input, [&](const T& element) {
          K key = keySelector(element);
          auto it = std::find_if(groups.begin(), groups.end(), [&](const G& g) { return g.Key == key; });
          if (it == groups.end()) {
            groups.push_back(G{std::move(key), {element}});
          } else {
            it->Elements.push_back(element);
          }
        });
      }
      if (next >= groups.size()) return std::nullopt;
      return groups[next++];
    }
    void Release() {}
  };
  Seq<T> kept = ToSeq(std::forward<S>(source));
  return MakeLazySeq<G>([kept, keySelector] { return GroupWalk{kept, keySelector, {}}; });
}

// A lazily sorted sequence: stable, by its keys in turn (ThenBy refines
// the order of elements whose earlier keys are equal).
template <class T>
class OrderedSeq {
 public:
  using Compare = std::function<int(const T&, const T&)>;  // <0, 0, >0
  OrderedSeq(Seq<T> source, std::vector<Compare> keys) : source_(std::move(source)), keys_(std::move(keys)) {}

  template <class KeySel>
  OrderedSeq ThenBy(KeySel keySelector) const {
    std::vector<Compare> keys = keys_;
    keys.push_back(MakeCompare(std::move(keySelector)));
    return OrderedSeq(source_, std::move(keys));
  }

  template <class KeySel>
  static Compare MakeCompare(KeySel keySelector) {
    return [keySelector](const T& a, const T& b) {
      const auto ka = keySelector(a);
      const auto kb = keySelector(b);
      if (ka < kb) return -1;
      if (kb < ka) return 1;
      return 0;
    };
  }

  Seq<T> AsSeq() const {
    struct SortWalk {
      Seq<T> input;
      std::vector<Compare> keys;
      std::vector<T> sorted;
      std::size_t next = 0;
      bool read = false;
      std::optional<T> Next() {
        if (!read) {
          read = true;
          sorted = input.ToList();
          std::stable_sort(sorted.begin(), sorted.end(), [this](const T& a, const T& b) {
            for (const Compare& key : keys) {
              const int order = key(a, b);
              if (order != 0) return order < 0;
            }
            return false;
          });
        }
        if (next >= sorted.size()) return std::nullopt;
        return sorted[next++];
      }
      void Release() {}
    };
    Seq<T> input = source_;
    std::vector<Compare> keys = keys_;
    return MakeLazySeq<T>([input, keys] { return SortWalk{input, keys, {}}; });
  }
  operator Seq<T>() const { return AsSeq(); }  // NOLINT: an ordered sequence is a sequence
  std::vector<T> ToList() const { return AsSeq().ToList(); }

 private:
  Seq<T> source_;
  std::vector<Compare> keys_;
};

template <class S, class KeySel>
OrderedSeq<SeqElementT<S>> OrderBy(S&& source, KeySel keySelector) {
  using T = SeqElementT<S>;
  return OrderedSeq<T>(ToSeq(std::forward<S>(source)), {OrderedSeq<T>::MakeCompare(std::move(keySelector))});
}

// [SECTION] Collecting

// Item1: the elements for which predicate is true; Item2: the others; both
// in source order. predicate runs once per element.
template <class S, class P>
Pair<std::vector<SeqElementT<S>>, std::vector<SeqElementT<S>>> Split(S&& source, P&& predicate) {
  Pair<std::vector<SeqElementT<S>>, std::vector<SeqElementT<S>>> parts;
  Walk(source, [&](const auto& element) {
    if (predicate(element)) {
      parts.Item1.push_back(element);
    } else {
      parts.Item2.push_back(element);
    }
  });
  return parts;
}

// One entry per element, added in order with the plain add (a repeated key
// fails with DuplicateKeyError; an empty key with ArgumentNullError).
template <class S, class KeySel, class ValueSel>
auto ToDictionary(S&& source, KeySel&& keySelector, ValueSel&& valueSelector) {
  using T = SeqElementT<S>;
  using K = std::decay_t<std::invoke_result_t<KeySel&, const T&>>;
  using V = std::decay_t<std::invoke_result_t<ValueSel&, const T&>>;
  std::unordered_map<K, V> result;
  Walk(source, [&](const T& element) {
    K key = keySelector(element);
    if (IsEmptyValue(key)) throw ArgumentNullError("key");
    DictionaryAdd(result, std::move(key), valueSelector(element));
  });
  return result;
}

}  // namespace corbelin::seq
