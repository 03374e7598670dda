#pragma once
// Lets the coroutines of an object tell, after an await, whether the object
// is still there: the object holds an AliveFlag, a coroutine copies its
// Token() before the first await and calls ThrowIfEnded after each. A
// coroutine stopped that way ends as cancelled (never reported as an
// unhandled failure). Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/tasks/cancellation.h"

namespace platform {

class AliveFlag {
 public:
  AliveFlag() = default;
  ~AliveFlag() { *alive_ = false; }
  AliveFlag(const AliveFlag&) = delete;
  AliveFlag& operator=(const AliveFlag&) = delete;

  // True while the owner lives.
  std::shared_ptr<const bool> Token() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Throws OperationCanceledError "<owner> has ended" once the owner is gone.
inline void ThrowIfEnded(const std::shared_ptr<const bool>& token, std::string_view owner) {
  if (!*token) throw OperationCanceledError(std::string(owner) + " has ended");
}

}  // namespace platform
