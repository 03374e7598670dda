#pragma once
// Errors of the container. Both carry complete, human-readable messages.

#include <stdexcept>
#include <string>

namespace platform {

// A resolve that cannot be satisfied (no binding, ambiguous bindings, a
// circular dependency, a source that produced nothing). The message names the
// whole chain of types being built, innermost first.
class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A binding statement that cannot be accepted (a contract bound as single
// twice in one container, a class that does not implement its contract).
class BindingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace platform
