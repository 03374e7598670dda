/*
 * Moves coroutines between threads by handing them to the shared worker pool or the frame loop,
 * and keeps an atomic count of work outside the pool that is added to the pool's own.
 */
#include "platform/tasks/thread_switch.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/resume_on_main.h"
#include "platform/tasks/worker_pool.h"

namespace platform {
namespace {

std::atomic<int> gBackgroundWork{0};

}  // namespace

void WorkerThreadAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  WorkerPool::Shared().Resume(waiter);
}

bool MainThreadAwaiter::await_ready() {
  // Kept for await_suspend, which runs only after false is returned, so the loop is not null
  // there.
  loop_ = FrameLoop::Current();
  return loop_ == nullptr || loop_->IsMainThread();
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  detail::PostResume(*loop_, waiter);
}

WorkerThreadAwaiter SwitchToWorkerThread() { return {}; }
int WorkerThreadsBusy() { return WorkerPool::Shared().Busy() + gBackgroundWork.load(); }
void BeginBackgroundWork() { ++gBackgroundWork; }
void EndBackgroundWork() { --gBackgroundWork; }
// Calling this from a pool job would never return, as that job itself keeps the count above 0.
void WaitForBackgroundWork() {
  while (gBackgroundWork.load() > 0 || WorkerPool::Shared().Busy() > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
MainThreadAwaiter SwitchToMainThread() { return {}; }

}  // namespace platform
