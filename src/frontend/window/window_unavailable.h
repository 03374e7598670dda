#pragma once

#include <stdexcept>

namespace frontend {

// No window can be opened here (no display, no video driver, or the
// window's libraries are missing).
class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace frontend
