#include "platform/tasks/thread_switch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/resume_on_main.h"

namespace platform {
namespace {

// A few threads resuming queued coroutines in order. At process exit the
// threads stop and coroutines still queued are destroyed.
class WorkerPool {
 public:
  static WorkerPool& Instance() {
    static WorkerPool pool;
    return pool;
  }

  WorkerPool() {
    LogConsole::Instance();  // built first, so it outlives the pool
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
    for (auto waiter : queue_) waiter.destroy();
  }

  void Enqueue(std::coroutine_handle<> waiter) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(waiter);
      ++busy_;
    }
    wake_.notify_one();
  }

  int Busy() const { return busy_.load(); }

 private:
  void Run() {
    for (;;) {
      std::coroutine_handle<> waiter;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        waiter = queue_.front();
        queue_.pop_front();
      }
      waiter.resume();
      --busy_;  // whatever the coroutine handed back is posted by now
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::coroutine_handle<>> queue_;
  bool stopping_ = false;
  std::atomic<int> busy_{0};
  std::vector<std::thread> threads_;
};

std::atomic<int> gBackgroundWork{0};

}  // namespace

void WorkerThreadAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  WorkerPool::Instance().Enqueue(waiter);
}

bool MainThreadAwaiter::await_ready() {
  loop_ = FrameLoop::Current();
  return loop_ == nullptr || loop_->IsMainThread();
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> waiter) {
  detail::PostResume(*loop_, waiter);
}

WorkerThreadAwaiter SwitchToWorkerThread() { return {}; }
int WorkerThreadsBusy() { return WorkerPool::Instance().Busy() + gBackgroundWork.load(); }
void BeginBackgroundWork() { ++gBackgroundWork; }
void EndBackgroundWork() { --gBackgroundWork; }
MainThreadAwaiter SwitchToMainThread() { return {}; }

}  // namespace platform
