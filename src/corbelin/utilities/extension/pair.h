#pragma once
// Two- and three-part values copied by value, parts in the order of the
// sequences or arguments they come from. Structured bindings work on both.

namespace corbelin {

template <class T1, class T2>
struct Pair {
  T1 Item1{};
  T2 Item2{};

  friend bool operator==(const Pair&, const Pair&) = default;
};

template <class T1, class T2, class T3>
struct Triple {
  T1 Item1{};
  T2 Item2{};
  T3 Item3{};

  friend bool operator==(const Triple&, const Triple&) = default;
};

template <class T1, class T2>
Pair(T1, T2) -> Pair<T1, T2>;
template <class T1, class T2, class T3>
Triple(T1, T2, T3) -> Triple<T1, T2, T3>;

}  // namespace corbelin
