#pragma once
// "Empty" for the types that can be: null pointers (raw, shared, unique,
// weak), empty optionals and empty functions. Any other value is a plain
// value, which is never empty.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace corbelin {

namespace detail {
template <class T>
struct NullableKind : std::false_type {};
template <class U>
struct NullableKind<std::optional<U>> : std::true_type {};
template <class U>
struct NullableKind<std::shared_ptr<U>> : std::true_type {};
template <class U, class D>
struct NullableKind<std::unique_ptr<U, D>> : std::true_type {};
template <class U>
struct NullableKind<std::weak_ptr<U>> : std::true_type {};
template <class Signature>
struct NullableKind<std::function<Signature>> : std::true_type {};
}  // namespace detail

template <class T>
constexpr bool IsEmptyValue(const T& value) {
  if constexpr (std::is_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (std::is_null_pointer_v<T>) {
    return true;
  } else if constexpr (detail::NullableKind<T>::value) {
    if constexpr (requires { value.expired(); }) {
      return value.expired();
    } else {
      return !static_cast<bool>(value);
    }
  } else {
    return false;
  }
}

}  // namespace corbelin
