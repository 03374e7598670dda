#pragma once
// Condition helpers for reactive conditions.

#include <utility>

#include "corbelin/utilities/extension/nullable.h"

namespace corbelin {

class Item {
 public:
  static constexpr bool IsTrue(bool value) { return value; }
  static constexpr bool IsFalse(bool value) { return !value; }
  // Null: a null pointer (raw or smart), an empty optional or function. A
  // plain value is never null.
  template <class T>
  static constexpr bool IsNull(const T& value) {
    return IsEmptyValue(value);
  }
  template <class T>
  static constexpr bool IsNotNull(const T& value) {
    return !IsEmptyValue(value);
  }
  // The value itself.
  template <class T>
  static constexpr T S(T value) {
    return value;
  }
};

}  // namespace corbelin
