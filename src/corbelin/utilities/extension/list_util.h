#pragma once
// Sequence helpers: the leading run of entries that share a value, a
// sortedness test, neighbour pairs, a depth-first walk of a tree given by a
// children function, and sequences of argument lists (all of them, or the
// non-empty ones). All but IsSortedAscending are lazy: every pass starts
// again from the kept arguments.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/comparison.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/nullable.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

// A node of a depth-first walk with its depth (the root has level 0).
template <class T>
struct NodeAndLevel {
  T Node{};
  int Level = 0;
  friend bool operator==(const NodeAndLevel&, const NodeAndLevel&) = default;
};

namespace detail {
// Reads a children result: a sequence or container, or an optional or
// pointer to one, where null means none.
template <class C, class T>
void ReadChildren(const C& children, std::vector<T>& read) {
  if constexpr (std::is_pointer_v<C>) {
    if (children != nullptr) ReadChildren(*children, read);
  } else if constexpr (NullableKind<C>::value) {
    if (children) ReadChildren(*children, read);
  } else {
    Walk(children, [&read](const auto& child) { read.push_back(child); });
  }
}
}  // namespace detail

class ListUtil {
 public:
  // The leading entries whose testSame value equals the first entry's; the
  // entry that ends the run is tested but not yielded and nothing after it
  // is read. An empty first value makes the run the first entry alone.
  template <class Source, class TestSame>
  static Seq<SeqElementT<Source>> TakeSame(Source&& list, TestSame testSame) {
    using T = SeqElementT<Source>;
    using V = std::decay_t<std::invoke_result_t<TestSame&, const T&>>;
    struct RunWalk {
      PassOver<T> input;
      TestSame testSame;
      std::optional<V> firstValue;
      bool over = false;
      std::optional<T> Next() {
        if (over || !input.MoveNext()) return std::nullopt;
        V value = testSame(input.Current());
        if (!firstValue) {
          firstValue = std::move(value);
          return input.Current();
        }
        if (IsEmptyValue(*firstValue) || CompareValues(*firstValue, value) != 0) {
          over = true;
          input.Release();
          return std::nullopt;
        }
        return input.Current();
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<T>([kept, testSame] { return RunWalk{PassOver<T>(kept), testSame, std::nullopt}; });
  }

  // True when no element is less than the element before it (an empty or
  // one-element sequence is sorted). A null element after a non-null one
  // fails with NullReferenceError.
  template <class Source>
  static bool IsSortedAscending(const Source& list) {
    using T = SeqElementT<Source>;
    std::optional<T> previous;
    bool sorted = true;
    auto check = [&](const T& element) {
      if (previous && !IsEmptyValue(*previous) && CompareValues(element, *previous) < 0) {
        sorted = false;
        return false;
      }
      previous = element;
      return true;
    };
    if constexpr (kIsSeq<Source>) {
      auto enumerator = list.GetEnumerator();
      try {
        while (enumerator->MoveNext() && check(enumerator->Current())) {
        }
      } catch (...) {
        detail::ReleaseQuietly(enumerator.get());
        throw;
      }
      enumerator->Release();
    } else {
      for (const T& element : list) {
        if (!check(element)) break;
      }
    }
    return sorted;
  }

  // (previous, current) for every element; the first is paired with T's default.
  template <class Source>
  static Seq<Pair<SeqElementT<Source>, SeqElementT<Source>>> GetPrevAndCurrentPairs(Source&& list) {
    using T = SeqElementT<Source>;
    using P = Pair<T, T>;
    struct NeighbourWalk {
      PassOver<T> input;
      T previous{};
      std::optional<P> Next() {
        if (!input.MoveNext()) return std::nullopt;
        P pair{previous, input.Current()};
        previous = input.Current();
        return pair;
      }
      void Release() { input.Release(); }
    };
    Seq<T> kept = ToSeq(std::forward<Source>(list));
    return MakeLazySeq<P>([kept] { return NeighbourWalk{PassOver<T>(kept)}; });
  }

  // Every node under `root`, parent before children, children in the order
  // getChildren gives them. getChildren is called once per yielded node, when
  // the consumer advances past it; it may return a sequence, a container, an
  // optional container or a pointer to one (null or empty: no children).
  // Nothing is remembered: a node reached along two paths is yielded twice,
  // and a cycle makes the walk endless.
  template <class T, class GetChildren>
  static Seq<NodeAndLevel<T>> DepthFirstTraversal(T root, GetChildren getChildren) {
    using N = NodeAndLevel<T>;
    struct DepthWalk {
      T root;
      GetChildren getChildren;
      std::vector<N> stack;
      std::optional<N> current;
      bool started = false;
      std::optional<N> Next() {
        if (!started) {
          started = true;
          stack.push_back(N{root, 0});
        } else if (current) {
          PushChildren(*current);
        }
        if (stack.empty()) return std::nullopt;
        current = stack.back();
        stack.pop_back();
        return current;
      }
      void PushChildren(const N& parent) {
        auto children = getChildren(parent.Node);
        std::vector<T> read;
        detail::ReadChildren(children, read);
        for (auto it = read.rbegin(); it != read.rend(); ++it) stack.push_back(N{*it, parent.Level + 1});
      }
      void Release() {}
    };
    return MakeLazySeq<N>([root, getChildren] { return DepthWalk{root, getChildren, {}, std::nullopt}; });
  }

  // The arguments in order.
  template <class T>
  static Seq<T> List() {
    return Seq<T>();
  }
  template <class T, class... More>
  static Seq<T> List(T first, More... more) {
    return Seq<T>(std::vector<T>{std::move(first), T(std::move(more))...});
  }
  // The non-empty arguments in order (every plain value).
  template <class T>
  static Seq<T> NonNull() {
    return Seq<T>();
  }
  template <class T, class... More>
  static Seq<T> NonNull(T first, More... more) {
    std::vector<T> all{std::move(first), T(std::move(more))...};
    std::erase_if(all, [](const T& v) { return IsEmptyValue(v); });
    return Seq<T>(std::move(all));
  }
};

}  // namespace corbelin
