/*
 * Moves coroutines between the main thread and the worker pool and checks on which thread they
 * continue. A coroutine hops to a worker, the test steps the frame loop until its task is done,
 * and awaiters, frame waits and explicit switches back continue on the main thread. The later
 * tests need no loop: they check that waiting for background work covers both pieces counted by
 * hand and jobs posted to the shared pool.
 */
#include "platform/tasks/thread_switch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/tasks/when_all.h"
#include "platform/tasks/worker_pool.h"

namespace platform {
namespace {

class ThreadSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { LogConsole::Instance().Clear(); }

  // Steps frames until the task is done (workers run meanwhile).
  template <class T>
  void StepUntilDone(const Task<T>& task) {
    // Each round sleeps 1 ms to give the workers time, then steps the loop to run what they
    // posted. After 5000 rounds, at least 5 s, the check below fails instead of the test hanging.
    for (int i = 0; i < 5000 && !task.IsDone(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      loop_.Step(0.016);
    }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(task.IsDone());
  }

  FrameLoop loop_{std::make_shared<ManualClock>()};
};

struct Threads {
  std::thread::id worker;
  std::thread::id back;
};

// The struct is a reference written from both threads. The test reads it only after the task is
// done, when both writes are over.
Task<int> WorkerAndBack(Threads& seen) {
  co_await SwitchToWorkerThread();
  seen.worker = std::this_thread::get_id();
  int sum = 0;
  for (int i = 1; i <= 100; ++i) sum += i;
  co_await SwitchToMainThread();
  seen.back = std::this_thread::get_id();
  co_return sum;
}

TEST_F(ThreadSwitchTest, SwitchingToAWorkerAndBackLandsOnTheMainThread) {
  const auto main = std::this_thread::get_id();
  Threads seen;
  Task<int> task = WorkerAndBack(seen);
  StepUntilDone(task);
  EXPECT_EQ(task.Result(), 5050);
  EXPECT_NE(seen.worker, main);
  EXPECT_EQ(seen.back, main);
}

TEST_F(ThreadSwitchTest, SwitchingToTheMainThreadOnItContinuesAtOnce) {
  auto body = []() -> Task<> { co_await SwitchToMainThread(); };
  EXPECT_TRUE(body().IsCompletedSuccessfully());
}

TEST_F(ThreadSwitchTest, AwaitersOfATaskFinishedOnAWorkerResumeOnTheMainThread) {
  const auto main = std::this_thread::get_id();
  auto onWorker = []() -> Task<int> {
    co_await SwitchToWorkerThread();
    co_return 3;  // finishes on the worker
  };
  std::vector<std::thread::id> resumedOn;
  auto awaiter = [&resumedOn](Task<int> t) -> Task<int> {
    const int v = co_await t;
    // Eight coroutines append here without a lock, which works because they all run on the main
    // thread, whether they had to wait or found the task finished.
    resumedOn.push_back(std::this_thread::get_id());
    co_return v;
  };
  std::vector<Task<int>> tasks;
  for (int i = 0; i < 8; ++i) tasks.push_back(awaiter(onWorker()));
  Task<std::vector<int>> all = WhenAll(tasks);
  StepUntilDone(all);
  EXPECT_EQ(all.Result(), std::vector<int>(8, 3));
  EXPECT_EQ(resumedOn, std::vector<std::thread::id>(8, main));
}

TEST_F(ThreadSwitchTest, FrameWaitsFromAWorkerHopToTheMainThreadFirst) {
  const auto main = std::this_thread::get_id();
  std::thread::id resumedOn;
  auto body = [&resumedOn]() -> Task<> {
    co_await SwitchToWorkerThread();
    co_await NextFrame();
    resumedOn = std::this_thread::get_id();
  };
  Task<> task = body();
  StepUntilDone(task);
  EXPECT_EQ(resumedOn, main);
}

TEST_F(ThreadSwitchTest, AFaultOnAWorkerIsReportedForAForgottenTask) {
  auto body = []() -> Task<> {
    co_await SwitchToWorkerThread();
    throw std::runtime_error("worker failed");
  };
  Task<> task = body();
  // The handle is kept although the task is forgotten, so that the test can step until it ends.
  task.Forget();
  StepUntilDone(task);
  EXPECT_EQ(LogConsole::Instance().Unhandled(), (std::vector<std::string>{"worker failed"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(BackgroundWorkTest, WaitingReturnsOnlyOnceEveryPieceBegunHasEnded) {
  std::atomic<int> ended{0};
  // Both pieces are counted before their threads start. Counted inside the threads, they could be
  // missed by a wait that looks first and finds none begun.
  BeginBackgroundWork();
  BeginBackgroundWork();
  std::thread first([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Counted before the piece is ended, so a wait that returns at the right time must see 2.
    ++ended;
    EndBackgroundWork();
  });
  std::thread second([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ++ended;
    EndBackgroundWork();
  });
  WaitForBackgroundWork();
  EXPECT_EQ(ended.load(), 2);
  // A thread may still be running its last lines after ending its piece, and destroying a joinable
  // std::thread terminates the program.
  first.join();
  second.join();
  WaitForBackgroundWork();  // none left: returns at once
}

// A job still running on the shared pool when the program ends (a request a
// game left in flight) is waited for too: the exit would tear down what it uses.
TEST(BackgroundWorkTest, WaitingCoversJobsOfTheSharedWorkerPool) {
  // The job writes to this local, so the wait below also keeps it alive until the job has finished
  // with it.
  std::atomic<bool> ended{false};
  WorkerPool::Shared().Post([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ended = true;
  });
  WaitForBackgroundWork();
  EXPECT_TRUE(ended.load());
}

}  // namespace
}  // namespace platform
