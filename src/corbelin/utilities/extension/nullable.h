#pragma once
// "Empty" for the types that can be: null pointers (raw and smart), empty
// optionals and empty functions. A plain value is never empty.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace corbelin {

template <class T>
constexpr bool IsEmptyValue(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr;  // shared_ptr, unique_ptr, function
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else {
    return false;
  }
}

}  // namespace corbelin
