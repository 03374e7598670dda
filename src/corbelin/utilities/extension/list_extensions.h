#pragma once
// Helpers over lists, sequences, sets and dictionaries: walks with a
// position, searches, positional reads with a fallback, guarded adds,
// replace-or-append, extreme elements, a median, an all-equal test, copies,
// splits and a few lazy sequences (Types, EveryNthElement, NullIndices,
// EnsureMinLength). "Empty" is a null pointer or an empty optional; a plain
// value is never empty.

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/comparison.h"
#include "corbelin/utilities/extension/dictionary_add.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/extension/sequence_operators.h"
#include "platform/core/random.h"

namespace corbelin {

namespace detail {

// The best element by a distance: the first element always when the best
// is empty, then any element whose distance beats the bound strictly.
template <class List, class Distance, class Bound, class Better>
auto BestByDistance(const List& list, Distance&& distanceFunc, Bound start, Better better) {
  using T = std::ranges::range_value_t<List>;
  T best{};
  Bound bound = start;
  for (const T& element : list) {
    const Bound d = distanceFunc(element);
    if (better(d, bound) || IsEmptyValue(best)) {
      best = element;
      bound = d;
    }
  }
  return best;
}

// A clone of a shared element, taken back as its own pointer type.
template <class T>
T CloneOf(const T& element) {
  if constexpr (IsPointerLike<T>::value) {
    if (!element) throw NullReferenceError();
    auto copy = element->Clone();
    using Pointee = typename T::element_type;
    std::shared_ptr<Pointee> typed = std::dynamic_pointer_cast<Pointee>(std::shared_ptr(std::move(copy)));
    if (!typed) throw InvalidCastError("a clone is not of the element's type");
    return typed;
  } else {
    return element.Clone();
  }
}

}  // namespace detail

class ListExtensions {
 public:
  // [SECTION] Walks and searches

  // The collection's own count when it has one, else the number of elements
  // one pass meets.
  template <class Source>
  static int Count(const Source& source) {
    if constexpr (kIsSeq<Source>) {
      int count = 0;
      Walk(source, [&count](const auto&) { ++count; });
      return count;
    } else {
      return static_cast<int>(std::size(source));
    }
  }

  // Calls action on every element, front to back. An action that changes
  // the list's size fails the walk with InvalidOperationError before the
  // next element.
  template <class List, class Action>
  static void ForEach(List& list, Action&& action) {
    detail::GuardedWalk(list, std::forward<Action>(action));
  }

  // handler(element, position) for every element in order.
  template <class List, class Handler>
  static void ForEachIndex(List& list, Handler&& handler) {
    int index = 0;
    detail::GuardedWalk(list, [&](const auto& element) { handler(element, index++); });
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

  // The same over any sequence (a pass that stops at the match).
  template <class Source, class Test>
  static int IndexOf(const Source& list, Test&& test) {
    int index = 0;
    int found = -1;
    seq::WalkWhile(list, [&](const auto& element) {
      if (test(element)) {
        found = index;
        return false;
      }
      ++index;
      return true;
    });
    return found;
  }

  // The first element whose run-time type is T or derived from it, as a T
  // pointer (shared or raw, as the list holds them); null when none is.
  template <class T, class List>
  static auto FirstOfTypeOrDefault(const List& list) {
    using Element = std::ranges::range_value_t<List>;
    if constexpr (requires(Element e) { std::dynamic_pointer_cast<T>(e); }) {
      for (const Element& element : list) {
        if (auto typed = std::dynamic_pointer_cast<T>(element)) return typed;
      }
      return std::shared_ptr<T>();
    } else {
      for (const Element& element : list) {
        if (auto* typed = dynamic_cast<T*>(element)) return typed;
      }
      return static_cast<T*>(nullptr);
    }
  }

  // The run-time type of every element (a pointer's pointee), in order; a
  // null element fails with NullReferenceError when the pass reaches it.
  template <class Source>
  static Seq<std::type_index> Types(Source&& set) {
    using T = SeqElementT<Source>;
    return seq::Select(std::forward<Source>(set), [](const T& element) {
      if constexpr (detail::IsPointerLike<T>::value) {
        if (!element) throw NullReferenceError();
        return std::type_index(typeid(*element));
      } else {
        return std::type_index(typeid(element));
      }
    });
  }

  // The elements at positions 0, n, 2n, ... An `n` of 0 or less fails with
  // ArgumentOutOfRangeError when a pass starts.
  template <class Source>
  static Seq<SeqElementT<Source>> EveryNthElement(Source&& list, int n) {
    using T = SeqElementT<Source>;
    struct NthWalk {
      PassOver<T> input;
      int n;
      int position = 0;
      std::optional<T> Next() {
        if (n <= 0) throw ArgumentOutOfRangeError("n", std::to_string(n));
        while (input.MoveNext()) {
          if (position++ % n == 0) return input.Current();
        }
        return std::nullopt;
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<T>([kept, n] { return NthWalk{PassOver<T>(kept), n}; });
  }

  // The positions of the empty elements, ascending (none for plain values).
  template <class Source>
  static Seq<int> NullIndices(Source&& list) {
    using T = SeqElementT<Source>;
    struct NullWalk {
      PassOver<T> input;
      int position = 0;
      std::optional<int> Next() {
        while (input.MoveNext()) {
          const int at = position++;
          if (IsEmptyValue(input.Current())) return at;
        }
        return std::nullopt;
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<int>([kept] { return NullWalk{PassOver<T>(kept)}; });
  }

  // zipFunc(left element, right element) position by position until either
  // ends; `right` is advanced only when `left` had an element.
  template <class Left, class Right, class ZipFunc>
  static void ZipApply(Left&& left, Right&& right, ZipFunc&& zipFunc) {
    const auto leftSeq = ToSeq(std::forward<Left>(left));
    const auto rightSeq = ToSeq(std::forward<Right>(right));
    auto l = leftSeq.GetEnumerator();
    decltype(rightSeq.GetEnumerator()) r;
    try {
      r = rightSeq.GetEnumerator();
      while (l->MoveNext() && r->MoveNext()) zipFunc(l->Current(), r->Current());
    } catch (...) {
      detail::ReleaseQuietly(r.get());
      detail::ReleaseQuietly(l.get());
      throw;
    }
    ReleaseInOrder(r.get(), l.get());
  }

  // [SECTION] Positional reads

  // list[index] when 0 <= index < size, else T's default value.
  template <class List>
  static auto GetAtIndexOrDefault(const List& list, int index) {
    using T = std::remove_cvref_t<decltype(list[0])>;
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) return T{};
    return T(list[static_cast<std::size_t>(index)]);
  }
  template <class T, std::size_t N>
  static T GetAtIndexOrDefault(const T (&array)[N], int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return T{};
    return array[index];
  }

  // The value under `key`, or the value type's default. An empty key
  // (null, empty optional) gives the default without a lookup. Adds nothing.
  template <class Map>
  static typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key) {
    if (IsEmptyValue(key)) return typename Map::mapped_type{};
    if (auto it = dictionary.find(key); it != dictionary.end()) return it->second;
    return typename Map::mapped_type{};
  }

  // list[i] for an i in [0, size) drawn by the caller's generator. An empty
  // list fails with std::out_of_range.
  template <class List>
  static auto Random(const List& list, platform::Random& random) {
    const int index = random.IntRange(0, static_cast<int>(std::size(list)));
    return list.at(static_cast<std::size_t>(index));
  }

  // [SECTION] Guarded adds and removals

  // Adds `val` unless it is empty.
  template <class Set, class V>
  static void AddNonNull(Set& set, V&& val) {
    if (!IsEmptyValue(val)) set.insert(std::forward<V>(val));
  }

  // Adds (key, val) with the plain add unless `key` is empty; `val` may be
  // empty. A key already there fails with DuplicateKeyError.
  template <class Map, class K, class V>
  static void AddNonNullKey(Map& dict, K&& key, V&& val) {
    if (IsEmptyValue(key)) return;
    DictionaryAdd(dict, std::forward<K>(key), std::forward<V>(val));
  }

  // Appends `entry` unless the list contains it; true when appended.
  template <class List, class T>
  static bool AddOnce(List& list, const T& entry) {
    if (std::find(list.begin(), list.end(), entry) != list.end()) return false;
    list.push_back(entry);
    return true;
  }

  // Writes `item` over the first element for which matcher is true, else appends it.
  template <class List, class T, class Matcher>
  static void AddOrReplace(List& list, T&& item, Matcher&& matcher) {
    const int index = FirstIndex(list, matcher);
    if (index < 0) {
      list.push_back(std::forward<T>(item));
    } else {
      list[static_cast<std::size_t>(index)] = std::forward<T>(item);
    }
  }

  // Removes the first element for which matcher is true; false when none is.
  template <class List, class Matcher>
  static bool RemoveFirst(List& list, Matcher&& matcher) {
    const int index = FirstIndex(list, matcher);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
  }

  // The first element for which match is true; when that search gives an
  // empty value (no match, or an empty match), create()'s result, appended
  // first. A list of plain values never grows: no match gives T's default.
  template <class List, class Match, class Create>
  static std::ranges::range_value_t<List> GetOrAdd(List& list, Match&& match, Create&& create) {
    using T = std::ranges::range_value_t<List>;
    T found{};
    for (const T& element : list) {
      if (match(element)) {
        found = element;
        break;
      }
    }
    if (!IsEmptyValue(found)) return found;
    if constexpr (!detail::NullableKind<T>::value && !std::is_pointer_v<T>) {
      return found;
    } else {
      T made = create();
      list.push_back(made);
      return made;
    }
  }
  // The same with a new default-made element (a new object for shared pointers).
  template <class List, class Match>
  static std::ranges::range_value_t<List> GetOrAdd(List& list, Match&& match) {
    using T = std::ranges::range_value_t<List>;
    return GetOrAdd(list, std::forward<Match>(match), [] {
      if constexpr (requires { typename T::element_type; }) {
        return std::make_shared<typename T::element_type>();
      } else {
        return T{};
      }
    });
  }

  // [SECTION] Extreme elements and statistics

  // The element with the smallest 32-bit distance (ties: the earlier).
  template <class List, class Distance>
  static std::ranges::range_value_t<List> MinObj(const List& list, Distance&& distanceFunc) {
    return detail::BestByDistance(list, [&](const auto& e) { return static_cast<float>(distanceFunc(e)); },
                                  std::numeric_limits<float>::max(), [](float d, float bound) { return d < bound; });
  }
  // The element with the largest distance, 64-bit or 32-bit as distanceFunc gives it.
  template <class List, class Distance>
  static std::ranges::range_value_t<List> MaxObj(const List& list, Distance&& distanceFunc) {
    using D = std::decay_t<std::invoke_result_t<Distance&, const std::ranges::range_value_t<List>&>>;
    using Bound = std::conditional_t<std::is_same_v<D, double>, double, float>;
    return detail::BestByDistance(list, [&](const auto& e) { return static_cast<Bound>(distanceFunc(e)); },
                                  std::numeric_limits<Bound>::lowest(), [](Bound d, Bound bound) { return d > bound; });
  }

  // The smallest element itself by its own comparison (ties: the earlier);
  // T's default value for an empty list.
  template <class List>
  static std::ranges::range_value_t<List> MinIndex(const List& list) {
    using T = std::ranges::range_value_t<List>;
    std::optional<T> best;
    for (const T& element : list) {
      if (!best || CompareValues(element, *best) < 0) best = element;
    }
    return best ? *best : T{};
  }

  // The position of the smallest element by `comparer` (ties: the earlier); -1 when empty.
  template <class List, class Comparer>
  static int MinIndex(const List& list, Comparer&& comparer) {
    if (std::size(list) == 0) return -1;
    int result = 0;
    for (std::size_t i = 1; i < std::size(list); ++i) {
      if (comparer(list[i], list[static_cast<std::size_t>(result)]) < 0) result = static_cast<int>(i);
    }
    return result;
  }

  // The element at Count / 2 of the ascending order (the upper middle for an
  // even count); T's default value when empty. `sorted` trusts the list's
  // order; otherwise a copy is sorted in a per-thread scratch buffer and the
  // list is left as it was.
  template <class List>
  static std::ranges::range_value_t<List> Median(const List& list, bool sorted) {
    using T = std::ranges::range_value_t<List>;
    const std::size_t count = std::size(list);
    if (count == 0) return T{};
    const std::size_t middle = count / 2;
    if (sorted) return list[middle];
    thread_local std::vector<T> scratch;
    scratch.assign(std::begin(list), std::end(list));
    std::sort(scratch.begin(), scratch.end(), [](const T& a, const T& b) { return CompareValues(a, b) < 0; });
    return scratch[middle];
  }

  // (true, the common value) when the sequence is not empty and all its
  // elements are equal; otherwise (false, T's default value).
  template <class Source>
  static Pair<bool, SeqElementT<Source>> AllSame(const Source& set) {
    using T = SeqElementT<Source>;
    std::vector<T> values;
    Walk(set, [&values](const T& element) { values.push_back(element); });
    if (values.empty()) return {false, T{}};
    const T& first = values.front();
    const bool same = std::all_of(values.begin(), values.end(), [&first](const T& v) { return v == first; });
    return same ? Pair<bool, T>{true, first} : Pair<bool, T>{false, T{}};
  }

  // [SECTION] Copies and splits

  // A new list with every element's own clone, in order. An empty element
  // fails with NullReferenceError, a clone of another type with InvalidCastError.
  template <class List>
  static std::vector<std::ranges::range_value_t<List>> Clone(const List& listToClone) {
    std::vector<std::ranges::range_value_t<List>> clones;
    for (const auto& element : listToClone) clones.push_back(detail::CloneOf(element));
    return clones;
  }

  // Item1: the elements for which predicate is true, Item2: the others.
  template <class Source, class Predicate>
  static Pair<std::vector<SeqElementT<Source>>, std::vector<SeqElementT<Source>>> SplitOnPredicate(
      Source&& list, Predicate&& predicate) {
    return seq::Split(std::forward<Source>(list), std::forward<Predicate>(predicate));
  }

  // The elements of `list`, then T's default value until there are `len`.
  template <class Source>
  static Seq<SeqElementT<Source>> EnsureMinLength(Source&& list, int len) {
    using T = SeqElementT<Source>;
    static_assert(!detail::NullableKind<T>::value && !std::is_pointer_v<T>, "for plain values");
    struct PadWalk {
      PassOver<T> input;
      int len;
      int count = 0;
      bool inputDone = false;
      std::optional<T> Next() {
        if (!inputDone) {
          if (input.MoveNext()) {
            ++count;
            return input.Current();
          }
          inputDone = true;
          input.Release();
        }
        if (count >= len) return std::nullopt;
        ++count;
        return T{};
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<T>([kept, len] { return PadWalk{PassOver<T>(kept), len}; });
  }

};

}  // namespace corbelin
