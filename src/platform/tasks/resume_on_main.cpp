/*
 * Moves a suspended coroutine to the main thread inside a posted callable that owns it: running
 * the callable releases the handle and resumes it or passes it on, while dropping the callable
 * unrun destroys the coroutine.
 */
#include "platform/tasks/resume_on_main.h"

#include <memory>
#include <utility>

#include "platform/loop/frame_loop.h"

namespace platform::detail {
namespace {

// Owns a suspended coroutine until it is resumed; destroys it otherwise, so
// work dropped with its loop does not leak.
class PendingResume {
 public:
  explicit PendingResume(std::coroutine_handle<> waiter) : waiter_(waiter) {}
  PendingResume(const PendingResume&) = delete;
  PendingResume& operator=(const PendingResume&) = delete;
  ~PendingResume() {
    if (waiter_) waiter_.destroy();
  }
  // Clears the handle before the coroutine runs, since one that finishes frees its own frame and
  // the destructor must not destroy it again.
  std::coroutine_handle<> Release() { return std::exchange(waiter_, {}); }

 private:
  std::coroutine_handle<> waiter_;
};

}  // namespace

void PostResume(FrameLoop& loop, std::coroutine_handle<> waiter) {
  // Copies of the lambda share this one owner, so copying the callable cannot destroy the
  // coroutine twice.
  auto pending = std::make_shared<PendingResume>(waiter);
  loop.Post([pending] {
    if (auto handle = pending->Release()) handle.resume();
  });
}

void PostHandle(FrameLoop& loop, std::coroutine_handle<> waiter,
                std::function<void(std::coroutine_handle<>)> onMain) {
  auto pending = std::make_shared<PendingResume>(waiter);
  loop.Post([pending, onMain = std::move(onMain)] {
    if (auto handle = pending->Release()) onMain(handle);
  });
}

void ResumeOnMain(std::coroutine_handle<> waiter) {
  FrameLoop* loop = FrameLoop::Current();
  if (loop == nullptr || loop->IsMainThread()) {
    waiter.resume();
  } else {
    PostResume(*loop, waiter);
  }
}

}  // namespace platform::detail
