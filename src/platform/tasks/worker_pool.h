#pragma once
// WorkerPool: worker threads for work that must leave the main thread (table
// reads, downloads, coroutines that switched to a worker). It runs on a
// oneTBB arena, so its threads come from the one thread pool of the process
// that parallel loops use too.
//
// Jobs start in about the order they were posted, at most Concurrency() at a
// time, never on the posting thread. Destroying the pool waits for every
// posted job to end; coroutines queued by Resume that have not started then
// are destroyed without resuming (at process exit, resuming them would touch
// what is already torn down).

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

class WorkerPool {
 public:
  // `threads` jobs at once; 0 or less: one per core besides the main
  // thread's (at least one).
  explicit WorkerPool(int threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs `job` on a worker. An exception leaving `job` is reported to the
  // log console's unhandled channel.
  void Post(std::function<void()> job);
  // Resumes `coroutine` on a worker.
  void Resume(std::coroutine_handle<> coroutine);

  int Concurrency() const;
  // Jobs and coroutines queued or running now.
  int Busy() const;

  // The process-wide pool behind SwitchToWorkerThread (two to four threads).
  static WorkerPool& Shared();

 private:
  struct State;
  struct Arena;
  std::shared_ptr<State> state_;   // shared with the queued jobs
  std::unique_ptr<Arena> arena_;   // ended on the owner's thread, after the jobs
};

}  // namespace platform
