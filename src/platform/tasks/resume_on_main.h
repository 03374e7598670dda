#pragma once
// Internal: handing suspended coroutines to the main thread.

#include <coroutine>
#include <functional>

namespace platform {
class FrameLoop;
namespace detail {

// Resumes `waiter` in the next TaskContinuations phase of `loop`, from any
// thread. If the loop is destroyed first, the coroutine is destroyed.
void PostResume(FrameLoop& loop, std::coroutine_handle<> waiter);

// Hands `waiter` to `onMain` in the next TaskContinuations phase of `loop`,
// from any thread. If the loop is destroyed first, the coroutine is destroyed.
void PostHandle(FrameLoop& loop, std::coroutine_handle<> waiter,
                std::function<void(std::coroutine_handle<>)> onMain);

// Resumes `waiter` at once on the main thread (or when there is no loop),
// else posts it to the main thread.
void ResumeOnMain(std::coroutine_handle<> waiter);

}  // namespace detail
}  // namespace platform
