#pragma once
// The ordering the helpers use for "the element's own comparison": a type's
// CompareTo(other) when it declares one (negative, zero or positive), else
// its operator<. Elements held by pointer compare what they point to; the
// comparison is called on the first one, so a null there is a
// NullReferenceError, while any object compares greater than a null other.

#include <memory>
#include <type_traits>

#include "corbelin/utilities/errors.h"

namespace corbelin {

namespace detail {
template <class T>
struct IsPointerLike : std::is_pointer<T> {};
template <class U>
struct IsPointerLike<std::shared_ptr<U>> : std::true_type {};
template <class U, class D>
struct IsPointerLike<std::unique_ptr<U, D>> : std::true_type {};
}  // namespace detail

template <class T>
int CompareValues(const T& a, const T& b) {
  if constexpr (detail::IsPointerLike<T>::value) {
    if (!a) throw NullReferenceError();
    if (!b) return 1;
    return CompareValues(*a, *b);
  } else if constexpr (requires { { a.CompareTo(b) } -> std::convertible_to<int>; }) {
    return a.CompareTo(b);
  } else {
    if (a < b) return -1;
    if (b < a) return 1;
    return 0;
  }
}

}  // namespace corbelin
