#include "platform/tasks/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <utility>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>

#include "platform/core/log_console.h"

namespace platform {

// What the queued jobs share with the pool: a job that starts after the pool
// began to stop still finds it.
struct WorkerPool::State {
  void Queued() {
    std::lock_guard lock(mutex);
    ++pending;
  }
  void Ended() {
    std::lock_guard lock(mutex);
    if (--pending == 0) idle.notify_all();
  }
  bool Stopping() {
    std::lock_guard lock(mutex);
    return stopping;
  }

  std::mutex mutex;
  std::condition_variable idle;
  std::size_t pending = 0;
  bool stopping = false;
};

// No slot is kept for the owner's thread, which never joins the work.
struct WorkerPool::Arena {
  explicit Arena(int threads) : arena(threads, /*reserved_for_masters=*/0) {}
  tbb::task_arena arena;
};

WorkerPool::WorkerPool(int threads) : state_(std::make_shared<State>()) {
  LogConsole::Instance();  // built first, so it outlives every pool
  arena_ = std::make_unique<Arena>(threads > 0 ? threads : std::max(1, tbb::info::default_concurrency() - 1));
}

WorkerPool::~WorkerPool() {
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  state_->idle.wait(lock, [this] { return state_->pending == 0; });
}

void WorkerPool::Post(std::function<void()> job) {
  // oneTBB calls its tasks as const; the job is released in the call, so
  // nothing it holds is destroyed on a worker after the pool may have ended.
  struct PostedJob {
    std::shared_ptr<State> state;
    mutable std::function<void()> job;
    void operator()() const {
      try {
        job();
      } catch (...) {
        LogConsole::Instance().ReportUnhandled(std::current_exception());
      }
      job = nullptr;
      state->Ended();
    }
  };
  state_->Queued();
  arena_->arena.enqueue(PostedJob{state_, std::move(job)});
}

void WorkerPool::Resume(std::coroutine_handle<> coroutine) {
  state_->Queued();
  arena_->arena.enqueue([state = state_, coroutine] {
    if (state->Stopping()) {
      coroutine.destroy();
    } else {
      coroutine.resume();
    }
    state->Ended();
  });
}

int WorkerPool::Concurrency() const { return arena_->arena.max_concurrency(); }

int WorkerPool::Busy() const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->pending);
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(tbb::info::default_concurrency(), 2, 4));
  return pool;
}

}  // namespace platform
