#pragma once
// General helpers on any value.

#include <string>

#include "corbelin/utilities/utils/string_extension.h"

namespace corbelin {

class ExtensionMethod {
 public:
  // The value as compact JSON (the serializer's default settings).
  template <class T>
  static std::string ToJson(const T& value) {
    return StringExtension::ToJson(value);
  }
};

}  // namespace corbelin
