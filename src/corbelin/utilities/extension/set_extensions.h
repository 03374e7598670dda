#pragma once
// Helpers over sets and sequences: bulk add and remove, a hash set made of
// several sequences, the first element of a hash set, a lazy filter that
// drops repeated neighbours, element-at and index-of, and a lazy per-group
// limit. The lazy members (IgnoreRepeats, LimitGroups) keep their arguments
// and work in each pass, releasing what they opened on every exit.

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/comparison.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/sequence.h"
#include "corbelin/utilities/extension/sequence_operators.h"

namespace corbelin {

class SetExtensions {
 public:
  // Adds every item in order; items already there leave the set as it is.
  template <class Set, class Items>
  static void AddRange(Set& set, Items&& items) {
    Walk(items, [&set](const auto& item) { set.insert(item); });
  }

  // Removes every item in order; items not there are passed over.
  template <class Set, class Items>
  static void RemoveRange(Set& set, Items&& items) {
    Walk(items, [&set](const auto& item) { set.erase(item); });
  }

  // A new hash set (default equality) holding every element of the lists.
  template <class T>
  static std::unordered_set<T> MakeHashSet(const std::vector<std::vector<T>>& lists) {
    std::unordered_set<T> set;
    for (const auto& list : lists) set.insert(list.begin(), list.end());
    return set;
  }
  template <class T, class... More>
  static std::unordered_set<T> MakeHashSet(const std::vector<T>& first, const More&... more) {
    return MakeHashSet(std::vector<std::vector<T>>{first, more...});
  }

  // The element the set yields first (its internal order); an empty set
  // fails with InvalidOperationError "No elements.".
  template <class T, class... Rest>
  static T First(const std::unordered_set<T, Rest...>& set) {
    if (set.empty()) throw InvalidOperationError("No elements.");
    return *set.begin();
  }

  // The elements in order, each dropped when it equals the element just
  // before it in the source (dropped or not). The first element is always
  // yielded; empty values compare equal to each other and to nothing else.
  template <class Source>
  static Seq<SeqElementT<Source>> IgnoreRepeats(Source&& list) {
    using T = SeqElementT<Source>;
    struct RepeatWalk {
      PassOver<T> input;
      std::optional<T> previous;
      std::optional<T> Next() {
        while (input.MoveNext()) {
          const T& element = input.Current();
          const bool repeat = previous && SameAs(element, *previous);
          previous = element;
          if (!repeat) return element;
        }
        return std::nullopt;
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<T>([kept] { return RepeatWalk{PassOver<T>(kept), std::nullopt}; });
  }

  // The element at `index`, or an empty value when there is none (a
  // negative index walks the whole sequence). For sequences of pointers.
  template <class Source>
  static SeqElementT<Source> EnumerableElementAt(const Source& list, int index) {
    using T = SeqElementT<Source>;
    static_assert(detail::IsPointerLike<T>::value, "element-at answers null when there is none");
    T found{};
    int position = 0;
    seq::WalkWhile(list, [&](const T& element) {
      if (position++ != index) return true;
      found = element;
      return false;
    });
    return found;
  }

  // The position of the first element that is the very object `obj`
  // (identity, not equality; a null `obj` matches the first null), or -1.
  template <class Source, class Object>
  static int EnumerableIndexOf(const Source& list, const Object& obj) {
    using T = SeqElementT<Source>;
    static_assert(detail::IsPointerLike<T>::value, "index-of compares identities");
    int position = 0;
    int found = -1;
    seq::WalkWhile(list, [&](const T& element) {
      if (element == obj) {
        found = position;
        return false;
      }
      ++position;
      return true;
    });
    return found;
  }

  // Group by group, at most getCountAllowed(first value of the group)
  // values of each group, in the group's order. getCountAllowed is called
  // once per group reached; a group without values fails with
  // "Sequence contains no elements".
  template <class Groups, class CountAllowed>
  static auto LimitGroups(Groups&& groups, CountAllowed getCountAllowed) {
    using G = SeqElementT<Groups>;
    using V = std::decay_t<decltype(*std::begin(std::declval<const G&>()))>;
    struct LimitWalk {
      PassOver<G> outer;
      CountAllowed getCountAllowed;
      PassOver<V> inner;
      bool haveInner = false;
      std::optional<V> Next() {
        while (true) {
          if (haveInner && inner.MoveNext()) return inner.Current();
          if (haveInner) {
            inner.Release();
            haveInner = false;
          }
          if (!outer.MoveNext()) return std::nullopt;
          const G& group = outer.Current();
          const int allowed = getCountAllowed(seq::First(group));
          inner = PassOver<V>(seq::Take(Seq<V>::Copy(group), allowed));
          haveInner = true;
        }
      }
      void Release() { ReleaseInOrder(&inner, &outer); }
    };
    Seq<G> kept = ToSeq(std::forward<Groups>(groups));
    return MakeLazySeq<V>([kept, getCountAllowed] { return LimitWalk{PassOver<G>(kept), getCountAllowed, {}}; });
  }

 private:
  template <class T>
  static bool SameAs(const T& a, const T& b) {
    if constexpr (detail::IsPointerLike<T>::value || detail::NullableKind<T>::value) {
      if (IsEmptyValue(a) || IsEmptyValue(b)) return IsEmptyValue(a) && IsEmptyValue(b);
      return *a == *b;
    } else {
      return a == b;
    }
  }
};

}  // namespace corbelin
