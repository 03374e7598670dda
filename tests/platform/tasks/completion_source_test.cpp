/*
 * Settles completion sources by value, fault, cancellation, drop and abandonment, then checks what
 * the tasks they hand out report. A coroutine usually awaits the task first, the test settles the
 * source, and the outcome is read back from a task. Settling on the main thread resumes the
 * awaiter inside the call, while settling on a worker posts it to the frame loop, which must step
 * before the coroutine goes on. The fixture clears the shared log console before each test, so
 * earlier faults cannot leak into its checks.
 */
#include "platform/tasks/completion_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"

namespace platform {
namespace {

class CompletionSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { LogConsole::Instance().Clear(); }
  FrameLoop loop_{std::make_shared<ManualClock>()};
};

// Turns the three outcomes into text, so one string comparison covers them. The cancellation
// handler stands first, so the general handler cannot catch a cancellation and label it an error.
Task<std::string> Describe(Task<int> task) {
  try {
    const int value = co_await task;
    co_return "value " + std::to_string(value);
  } catch (const OperationCanceledError&) {
    co_return std::string("canceled");
  } catch (const std::exception& e) {
    co_return std::string("error ") + e.what();
  }
}

TEST_F(CompletionSourceTest, TheFirstCompletionWinsAndLaterOnesAreNoOps) {
  using Set = std::function<bool(CompletionSource<int>&)>;
  const Set result = [](CompletionSource<int>& s) { return s.TrySetResult(1); };
  const Set otherResult = [](CompletionSource<int>& s) { return s.TrySetResult(2); };
  const Set fail = [](CompletionSource<int>& s) {
    return s.TrySetException(std::make_exception_ptr(std::runtime_error("bad")));
  };
  const Set cancel = [](CompletionSource<int>& s) { return s.TrySetCanceled(); };
  struct Case {
    Set first;
    Set second;
    std::string outcome;
  };
  // Value, fault and cancellation each win twice against a different latecomer. In the first row 1
  // is stored, the attempt to store 2 returns false, and the outcome stays "value 1".
  const std::vector<Case> cases = {
      {result, otherResult, "value 1"}, {result, fail, "value 1"},
      {fail, result, "error bad"},      {fail, cancel, "error bad"},
      {cancel, result, "canceled"},     {cancel, fail, "canceled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    CompletionSource<int> source;
    Task<std::string> described = Describe(source.GetTask());
    EXPECT_FALSE(described.IsDone());
    EXPECT_TRUE(c.first(source));
    // The awaiter resumed inside the completing call.
    ASSERT_TRUE(described.IsDone());
    EXPECT_EQ(described.Result(), c.outcome);
    EXPECT_FALSE(c.second(source));
    // A second awaiter that arrives after the refused call shows that the stored outcome was not
    // overwritten. The task is already finished, so Describe runs to its end at once.
    EXPECT_EQ(Describe(source.GetTask()).Result(), c.outcome);
  }
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(CompletionSourceTest, VoidSourceAndCopiesShareOneTask) {
  CompletionSource<> source;
  CompletionSource<> copy = source;
  Task<> task = source.GetTask();
  EXPECT_TRUE(copy.TrySetResult());
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(source.IsDone());
  EXPECT_FALSE(source.TrySetResult());
  // The null check applies even to a finished source: it throws here, where a valid late
  // completion would return false.
  EXPECT_THROW(source.TrySetException(nullptr), std::invalid_argument);
}

TEST_F(CompletionSourceTest, DroppingTheLastUnfinishedSourceCancelsItsAwaiters) {
  Task<std::string> described;
  {
    CompletionSource<int> source;
    described = Describe(source.GetTask());
    // Locals are destroyed in reverse order, so copy goes first and source, the last owner left,
    // cancels the task at the closing brace.
    CompletionSource<int> copy = source;
  }
  ASSERT_TRUE(described.IsDone());
  EXPECT_EQ(described.Result(), "canceled");

  // A finished source keeps its outcome when dropped.
  Task<int> kept;
  {
    CompletionSource<int> source;
    kept = source.GetTask();
    source.TrySetResult(3);
  }
  EXPECT_EQ(kept.Result(), 3);
}

TEST_F(CompletionSourceTest, AbandonDestroysTheAwaitersWithoutResumingThem) {
  // Records its own end: destroyed with the frame or resumed past the await.
  struct Sentinel {
    std::vector<std::string>* journal;
    ~Sentinel() { journal->push_back("frame gone"); }
  };
  std::vector<std::string> journal;
  auto waiter = [](Task<> wait, std::vector<std::string>* out) -> Task<> {
    // Declared before the await, so it lives in the suspended coroutine frame. A resumed coroutine
    // would write "resumed" ahead of "frame gone", which tells the two endings apart.
    Sentinel sentinel{out};
    co_await wait;
    out->push_back("resumed");
  };
  auto outer = [](Task<> inner, std::vector<std::string>* out) -> Task<> {
    Sentinel sentinel{out};
    co_await inner;
    out->push_back("outer resumed");
  };
  CompletionSource<> source;
  Task<> inner = waiter(source.GetTask(), &journal);
  Task<> chain = outer(inner, &journal);
  EXPECT_TRUE(source.Abandon());
  // The waiter's frame went first, then the one waiting on it.
  EXPECT_EQ(journal, (std::vector<std::string>{"frame gone", "frame gone"}));
  EXPECT_TRUE(source.GetTask().IsCanceled());
  EXPECT_TRUE(inner.IsCanceled());
  EXPECT_TRUE(chain.IsCanceled());
  EXPECT_FALSE(source.Abandon());
  EXPECT_FALSE(source.TrySetResult());

  CompletionSource<int> finished;
  finished.TrySetResult(4);
  EXPECT_FALSE(finished.Abandon());
  EXPECT_EQ(finished.GetTask().Result(), 4);
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(CompletionSourceTest, CompletedOnAWorkerTheAwaiterResumesOnTheMainThread) {
  CompletionSource<int> source;
  std::thread::id resumedOn;
  auto waiter = [&resumedOn](Task<int> t) -> Task<int> {
    const int v = co_await t;
    resumedOn = std::this_thread::get_id();
    co_return v;
  };
  Task<int> task = waiter(source.GetTask());
  bool won = false;
  // The worker is joined before won is read, so a plain bool needs no lock.
  std::thread worker([&] { won = source.TrySetResult(9); });
  worker.join();
  EXPECT_TRUE(won);
  EXPECT_FALSE(task.IsDone());  // posted to the main thread
  loop_.Step(0.016);
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), 9);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(CompletionSourceTest, RacingCompletionsFromManyThreadsHaveOneWinner) {
  CompletionSource<int> source;
  Task<int> task = source.GetTask();
  std::vector<std::thread> threads;
  // Ints rather than bools: vector<bool> packs its elements into shared bits, and threads writing
  // neighbouring ones would race.
  std::vector<int> wins(8, 0);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&source, &wins, i] { wins[i] = source.TrySetResult(i) ? 1 : 0; });
  }
  for (auto& t : threads) t.join();
  int total = 0;
  int winner = -1;
  for (int i = 0; i < 8; ++i) {
    total += wins[i];
    if (wins[i]) winner = i;
  }
  EXPECT_EQ(total, 1);
  // If thread 5 wins, only wins[5] is 1, the total is 1, and the task must hold 5.
  EXPECT_EQ(task.Result(), winner);
}

}  // namespace
}  // namespace platform
