/*
 * Posts jobs to a WorkerPool inside an inner block and reads the results once the block has ended,
 * when the pool's destructor has returned. The counters are declared outside that block, so jobs
 * that capture them by reference do not outlive them. The failure test also reads the shared log
 * console, where the error of a throwing job ends up.
 */
#include "platform/tasks/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/core/log_console.h"

namespace platform {
namespace {

// Every posted job has run when the pool is gone, none on the posting
// thread, and never more at once than the pool's concurrency.
TEST(WorkerPoolTest, DestroyingThePoolWaitsForEveryPostedJob) {
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    std::atomic<int> done{0};
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::mutex mutex;
    std::set<std::thread::id> ranOn;
    {
      WorkerPool pool(threads);
      EXPECT_EQ(pool.Concurrency(), threads);
      for (int i = 0; i < 200; ++i) {
        pool.Post([&] {
          const int now = ++running;
          int seen = mostAtOnce.load();
          // Raises the recorded peak to now. A failed exchange reloads seen, so the loop also ends
          // when another job has already stored a value at least as high.
          while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
          }
          {
            std::lock_guard lock(mutex);
            ranOn.insert(std::this_thread::get_id());
          }
          --running;
          ++done;
        });
      }
    }
    EXPECT_EQ(done.load(), 200);
    EXPECT_LE(mostAtOnce.load(), threads);
    EXPECT_FALSE(ranOn.contains(std::this_thread::get_id()));
  }
}

TEST(WorkerPoolTest, AFailedJobIsReportedAndTheOthersStillRun) {
  LogConsole::Instance().Clear();
  std::atomic<int> done{0};
  {
    WorkerPool pool(2);
    pool.Post([] { throw std::runtime_error("job failed"); });
    for (int i = 0; i < 10; ++i) pool.Post([&] { ++done; });
  }
  EXPECT_EQ(done.load(), 10);
  // Exactly one message is expected, which relies on the Clear at the start of the test, as the
  // console is a shared instance.
  EXPECT_EQ(LogConsole::Instance().Unhandled(), (std::vector<std::string>{"job failed"}));
  LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace platform
