/*
 * Exercises the coroutine task type: eager start, passing of results, faults and cancellations
 * through await, reporting of unobserved faults, and lifetime. A coroutine runs inside the call
 * that creates it until a wait really suspends it; after that the frame loop or a completion
 * source resumes it. Handles only observe: dropping them does not stop the coroutine. A fault that
 * nobody observes goes to the log console once, while a cancellation is not logged. The teardown
 * test ends a loop while coroutines still wait on it and checks that they are destroyed and not
 * resumed.
 */
#include "platform/tasks/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/frame_awaiters.h"

namespace platform {
namespace {

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override { LogConsole::Instance().Clear(); }
  std::vector<std::string> Unhandled() const { return LogConsole::Instance().Unhandled(); }
  FrameLoop loop_{std::make_shared<ManualClock>()};
};

// Finishes without suspending, so an await on its task finds the result ready.
Task<int> Add(int a, int b) { co_return a + b; }

// The trace is held by reference and must outlive the coroutine.
Task<int> Chain(int depth, std::vector<std::string>& trace) {
  int sum = 0;
  for (int i = 0; i < depth; ++i) {
    trace.push_back("await " + std::to_string(i));
    sum += co_await Add(i, 1);
  }
  trace.push_back("done");
  co_return sum;
}

// The co_return after the throw cannot be reached but makes this function a coroutine. Without it
// the exception would leave the call itself instead of being stored in the task.
Task<> Throws(std::string message) {
  throw std::runtime_error(message);
  co_return;
}

Task<> Cancels() {
  throw OperationCanceledError();
  co_return;
}

TEST_F(TaskTest, StartsEagerlyAndRunsUntilItsFirstRealSuspension) {
  std::vector<std::string> trace;
  auto body = [&trace]() -> Task<> {
    trace.push_back("start");
    co_await Task<>::Completed();
    trace.push_back("after finished await");
    co_await NextFrame();
    trace.push_back("next frame");
  };
  Task<> task = body();
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "after finished await"}));
  EXPECT_FALSE(task.IsDone());
  loop_.Step(0.016);
  EXPECT_EQ(trace.back(), "next frame");
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AChainOfFinishedAwaitsCompletesBeforeTheCallReturns) {
  std::vector<std::string> trace;
  Task<int> task = Chain(1000, trace);
  ASSERT_TRUE(task.IsDone());
  // Each round adds i + 1, so i from 0 to 999 gives 499500 + 1000 = 500500. The trace holds 1000
  // awaits plus "done", hence 1001 entries.
  EXPECT_EQ(task.Result(), 1000 * 999 / 2 + 1000);
  EXPECT_EQ(trace.size(), 1001u);
  EXPECT_EQ(trace.back(), "done");
}

TEST_F(TaskTest, OutcomesTravelThroughAwait) {
  auto awaitInt = [](Task<int> inner) -> Task<int> { co_return co_await inner + 1; };
  auto awaitVoid = [](Task<> inner) -> Task<std::string> {
    try {
      co_await inner;
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return std::string("ok");
  };
  EXPECT_EQ(awaitInt(Task<int>::FromResult(41)).Result(), 42);
  EXPECT_EQ(awaitVoid(Throws("boom")).Result(), "caught boom");
  EXPECT_EQ(awaitVoid(Task<>::Completed()).Result(), "ok");

  // A fault or a cancellation not caught ends the awaiting task the same way.
  auto passOn = [](Task<> inner) -> Task<> { co_await inner; };
  Task<> faulted = passOn(Throws("deep"));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), std::runtime_error);
  Task<> canceled = passOn(Task<>::FromCanceled());
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_FALSE(canceled.IsFaulted());
  EXPECT_THROW(canceled.Result(), OperationCanceledError);
  EXPECT_TRUE(passOn(Cancels()).IsCanceled());
  // Awaiting a fault observes it, and each faulted outer task was either caught or read with
  // Result, so nothing is left to report.
  EXPECT_TRUE(Unhandled().empty());
}

TEST_F(TaskTest, CompletedTaskConstructorsAndQueries) {
  struct Case {
    const char* name;
    Task<> task;
    bool succeeded, faulted, canceled;
  };
  std::vector<Case> cases;
  cases.push_back({"completed", Task<>::Completed(), true, false, false});
  cases.push_back({"exception",
                   Task<>::FromException(std::make_exception_ptr(std::runtime_error("x"))), false,
                   true, false});
  cases.push_back({"canceled", Task<>::FromCanceled(), false, false, true});
  // The type of the exception decides the state: a cancellation error passed to FromException
  // gives a cancelled task, for which Exception() returns null.
  cases.push_back({"canceled via exception",
                   Task<>::FromException(std::make_exception_ptr(OperationCanceledError())),
                   false, false, true});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.task.IsDone());
    EXPECT_TRUE(c.task.IsCompleted());
    EXPECT_EQ(c.task.IsCompletedSuccessfully(), c.succeeded);
    EXPECT_EQ(c.task.IsFaulted(), c.faulted);
    EXPECT_EQ(c.task.IsCanceled(), c.canceled);
    EXPECT_EQ(c.task.Exception() != nullptr, c.faulted);
  }
  Task<std::string> value = Task<std::string>::FromResult("v");
  EXPECT_EQ(value.Result(), "v");
  EXPECT_EQ(value.Exception(), nullptr);
  EXPECT_THROW((void)Task<int>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, ResultOfARunningOrEmptyTaskThrowsLogicError) {
  CompletionSource<int> source;
  Task<int> running = source.GetTask();
  EXPECT_THROW(running.Result(), std::logic_error);
  Task<int> empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_FALSE(empty.IsDone());
  EXPECT_THROW(empty.Result(), std::logic_error);
  auto awaitEmpty = [](Task<int> t) -> Task<int> { co_return co_await t; };
  // Awaiting an empty task faults the awaiting coroutine, which would otherwise wait for something
  // that cannot finish.
  EXPECT_TRUE(awaitEmpty(empty).IsFaulted());
  source.TrySetResult(1);
}

TEST_F(TaskTest, EveryAwaiterOfOneTaskResumesInOrderWithTheResult) {
  CompletionSource<int> source;
  std::vector<std::string> seen;
  auto waiter = [&seen](Task<int> t, std::string name) -> Task<> {
    const int v = co_await t;
    seen.push_back(name + "=" + std::to_string(v));
  };
  Task<> a = waiter(source.GetTask(), "a");
  Task<> b = waiter(source.GetTask(), "b");
  Task<> c = waiter(source.GetTask(), "c");
  EXPECT_TRUE(seen.empty());
  // This one call resumes all three coroutines before it returns, in the order in which they began
  // to wait.
  source.TrySetResult(7);
  EXPECT_EQ(seen, (std::vector<std::string>{"a=7", "b=7", "c=7"}));
}

TEST_F(TaskTest, MoveOnlyResultsAreMovedToTheAwaiter) {
  CompletionSource<std::unique_ptr<int>> source;
  auto waiter = [](Task<std::unique_ptr<int>> t) -> Task<int> {
    // A unique_ptr cannot be copied, so this line compiles only because the await hands over the
    // stored value as an rvalue.
    std::unique_ptr<int> p = co_await t;
    co_return *p;
  };
  Task<int> task = waiter(source.GetTask());
  source.TrySetResult(std::make_unique<int>(5));
  EXPECT_EQ(task.Result(), 5);
}

// A local whose destruction is visible from outside the coroutine.
struct Witness {
  explicit Witness(bool& destroyed) : destroyed_(destroyed) {}
  Witness(const Witness&) = delete;
  Witness& operator=(const Witness&) = delete;
  ~Witness() { destroyed_ = true; }
  // Refers to a flag of the test, which must outlive the coroutine frame that holds the witness.
  bool& destroyed_;
};

TEST_F(TaskTest, DroppingEveryHandleLeavesTheCoroutineRunningToItsEnd) {
  bool finished = false;
  bool localDestroyed = false;
  auto body = [&]() -> Task<> {
    Witness witness(localDestroyed);
    co_await Frames(2);
    finished = true;
  };
  // The closure named body stays in scope until the test ends. The coroutine reads its captures
  // through it, so it must still exist when the coroutine resumes.
  body().Forget();  // the only handle is gone at once
  loop_.Step(0.016);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(localDestroyed);
  loop_.Step(0.016);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(localDestroyed);  // the frame is freed when it finishes
}

TEST_F(TaskTest, AFailedForgetIsReportedAndLaterFramesKeepRunning) {
  int frames = 0;
  auto counter = loop_.Add(FramePhase::Update, [&frames] { ++frames; });
  auto failsLater = []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("save failed");
  };
  Forget(failsLater());
  EXPECT_TRUE(Unhandled().empty());
  loop_.Step(0.016);
  EXPECT_EQ(Unhandled(), (std::vector<std::string>{"save failed"}));
  loop_.StepFrames(3);
  // One step with the failure plus three after it make four Update calls, so the fault neither
  // stopped the loop nor skipped a frame.
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(Unhandled().size(), 1u);

  // Forgetting a task that already failed reports at once.
  Throws("at once").Forget();
  EXPECT_EQ(Unhandled().back(), "at once");
  EXPECT_EQ(Unhandled().size(), 2u);
}

TEST_F(TaskTest, AForgottenTaskStillHeldIsReportedOnceAndAgainNeverWhenObserved) {
  CompletionSource<> source;
  auto passOn = [](Task<> t) -> Task<> { co_await t; };
  {
    Task<> task = passOn(source.GetTask());
    task.Forget();
    // Forget was called before the fault, so the report comes the moment the task fails, although
    // a handle is still held.
    source.TrySetException(std::make_exception_ptr(std::runtime_error("once")));
    EXPECT_EQ(Unhandled(), (std::vector<std::string>{"once"}));
    // Observing it later, or dropping the handle, does not report again.
    EXPECT_THROW(task.Result(), std::runtime_error);
  }
  EXPECT_EQ(Unhandled().size(), 1u);
}

TEST_F(TaskTest, AnUnobservedFaultIsReportedOnceWhenItsLastHandleGoes) {
  {
    Task<> a = Throws("unseen");
    // Two handles share one fault. Both go at the closing brace, and only the last one to go may
    // report it, so a single entry is expected.
    Task<> copy = a;
    EXPECT_TRUE(a.IsFaulted());  // asking whether it failed is not observing it
    EXPECT_TRUE(Unhandled().empty());
  }
  EXPECT_EQ(Unhandled(), (std::vector<std::string>{"unseen"}));

  // Observed in any way: not reported.
  LogConsole::Instance().Clear();
  { EXPECT_NE(Throws("seen").Exception(), nullptr); }
  { EXPECT_THROW(Throws("seen").Result(), std::runtime_error); }
  {
    auto catcher = [](Task<> t) -> Task<> {
      try {
        co_await t;
      } catch (const std::exception&) {
      }
    };
    // The inner fault counts as observed because the coroutine awaited and caught it. The outer
    // task succeeds, so Result throws nothing.
    catcher(Throws("seen")).Result();
  }
  // Cancellation is never a failure.
  { Task<> c = Cancels(); }
  Cancels().Forget();
  EXPECT_TRUE(Unhandled().empty());

  // A fault in a task dropped while running is reported when it ends.
  auto failsLater = []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("dropped");
  };
  { Task<> dropped = failsLater(); }
  EXPECT_TRUE(Unhandled().empty());
  loop_.Step(0.016);
  EXPECT_EQ(Unhandled(), (std::vector<std::string>{"dropped"}));
}

// Coroutines still waiting when their loop goes are destroyed, not leaked
// (AddressSanitizer checks the "not leaked"); their tasks end cancelled.
TEST(TaskTeardownTest, CoroutinesWaitingOnADestroyedLoopAreDestroyed) {
  LogConsole::Instance().Clear();
  bool innerLocal = false;
  bool outerLocal = false;
  bool postedLocal = false;
  bool resumed = false;
  // The three handles and the flags are declared outside the block, so they can still be read once
  // the loop is gone.
  Task<> posted;
  Task<> outer;
  Task<int> inner;
  {
    // Declared first in the block, the loop is destroyed last, after the lambdas below. That works
    // because the waiting frames are destroyed without running, and each witness refers directly
    // to a flag outside the block.
    FrameLoop loop(std::make_shared<ManualClock>());
    auto innerBody = [&]() -> Task<int> {
      Witness w(innerLocal);
      co_await Delay(100);
      resumed = true;
      co_return 1;
    };
    auto outerBody = [&](Task<int> t) -> Task<> {
      Witness w(outerLocal);
      co_await t;
      resumed = true;
    };
    inner = innerBody();
    outer = outerBody(inner);
    // The inner delay needs 100 s, so this step leaves both coroutines waiting, the outer one on
    // the inner one's task.
    loop.Step(0.016);
    // Completed on a worker: its awaiter is posted, then dropped with the loop.
    CompletionSource<int> source;
    auto postedBody = [&](Task<int> t) -> Task<> {
      Witness w(postedLocal);
      co_await t;
      resumed = true;
    };
    posted = postedBody(source.GetTask());
    std::thread worker([&source] { source.TrySetResult(1); });
    // The join makes sure the continuation is posted before the block ends. No step follows, so it
    // is still queued when the loop goes.
    worker.join();
    // No handle is kept for this coroutine or the polled one, so only the loop can release their
    // frames. They add an end-of-frame wait and a predicate wait to the delay and the posted
    // continuation.
    auto unheld = []() -> Task<> { co_await EndOfFrame(); };
    unheld().Forget();
    auto polled = []() -> Task<> {
      auto never = [] { return false; };
      co_await WaitUntil(never);
    };
    polled().Forget();
  }
  EXPECT_TRUE(innerLocal);
  EXPECT_TRUE(outerLocal);
  EXPECT_TRUE(postedLocal);
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(posted.IsCanceled());
  EXPECT_TRUE(inner.IsCanceled());
  EXPECT_TRUE(outer.IsCanceled());
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());

  // The next loop starts with a scheduler of its own.
  FrameLoop next(std::make_shared<ManualClock>());
  auto body = []() -> Task<> { co_await NextFrame(); };
  Task<> task = body();
  next.Step(0.016);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace platform
