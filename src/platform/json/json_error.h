#pragma once
// Stored JSON that does not fit the shape asked for: an unknown or foreign
// "$type", a key that is not a decimal number, a number that is not a value
// of its enumeration. Parse and type errors of nlohmann-json itself keep
// their own types.

#include <stdexcept>

namespace platform {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
