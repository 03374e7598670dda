#pragma once
// Moving a coroutine between the main thread and worker threads.
//
//   co_await SwitchToWorkerThread();  // now on a pool thread
//   ... heavy work ...
//   co_await SwitchToMainThread();    // back on the main thread
//
// Work after SwitchToWorkerThread must not touch main-thread state (scene,
// frame loop time, most services). Frame waits and awaits of pending tasks
// bring the coroutine back to the main thread on their own (see task.h and
// frame_awaiters.h). Let worker-side work end before the frame loop is
// destroyed.

#include <coroutine>

namespace platform {

class FrameLoop;

// Awaitable of SwitchToWorkerThread: always suspends, resumes on a worker.
class [[nodiscard]] WorkerThreadAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const noexcept {}
};

// Awaitable of SwitchToMainThread: ready on the main thread, else posts.
class [[nodiscard]] MainThreadAwaiter {
 public:
  bool await_ready();
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const noexcept {}

 private:
  FrameLoop* loop_ = nullptr;
};

// Always suspends and continues on a thread of WorkerPool::Shared().
WorkerThreadAwaiter SwitchToWorkerThread();
// Coroutines queued for the worker pool or running there now. A driver that
// must step frames reproducibly (a replayed play) waits for 0 before each
// frame, so work handed back from a worker lands on the same frame each run.
int WorkerThreadsBusy();
// Work run off the main thread by other means than the worker pool (a
// parallel table read, say) is counted by WorkerThreadsBusy too: Begin when it
// is handed over, End on its thread once its result has been handed back.
void BeginBackgroundWork();
void EndBackgroundWork();
// Returns once every piece of background work begun, and every job of the
// shared worker pool, has ended. Before the process exits: such work may
// still use tables, or libraries' global state (the TLS library's, say), that
// the exit destroys before the pool itself.
void WaitForBackgroundWork();
// Continues at once on the main thread (or with no frame loop alive); from
// another thread, continues in the next TaskContinuations phase of
// FrameLoop::Current().
MainThreadAwaiter SwitchToMainThread();

}  // namespace platform
