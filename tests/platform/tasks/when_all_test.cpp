/*
 * Combines several tasks into one with WhenAll and checks its results, its failure and the moment
 * it finishes. Inputs are ready-made tasks, coroutines that wait some frames, or completion
 * sources settled by hand. The combined task stays open until the last input ends, then gives
 * results in argument order or the failure that takes precedence. Input failures count as observed
 * by WhenAll, so only an unobserved combined failure reaches the log.
 */
#include "platform/tasks/when_all.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/frame_awaiters.h"

namespace platform {
namespace {

class WhenAllTest : public ::testing::Test {
 protected:
  void SetUp() override { LogConsole::Instance().Clear(); }
  FrameLoop loop_{std::make_shared<ManualClock>()};
};

Task<int> AfterFrames(int frames, int value) {
  co_await Frames(frames);
  co_return value;
}

TEST_F(WhenAllTest, ResultsComeInArgumentOrderWhateverOrderTheyFinishIn) {
  std::vector<Task<int>> tasks;
  tasks.push_back(AfterFrames(3, 10));
  tasks.push_back(AfterFrames(1, 20));
  tasks.push_back(Task<int>::FromResult(30));
  tasks.push_back(AfterFrames(2, 40));
  Task<std::vector<int>> all = WhenAll(tasks);
  // The inputs finish in frames 3, 1, at once and 2. After two steps just the first is open, and
  // it alone holds the combined task back.
  loop_.StepFrames(2);
  EXPECT_FALSE(all.IsDone());
  loop_.Step(0.016);
  ASSERT_TRUE(all.IsDone());
  EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30, 40}));

  // All finished already: the combined task is finished at once.
  Task<std::vector<int>> ready =
      WhenAll(std::vector<Task<int>>{Task<int>::FromResult(1), Task<int>::FromResult(2)});
  ASSERT_TRUE(ready.IsDone());
  EXPECT_EQ(ready.Result(), (std::vector<int>{1, 2}));
  // With no inputs there is nothing to wait for, so the result is finished at once.
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
  EXPECT_TRUE(WhenAll().IsCompletedSuccessfully());
}

TEST_F(WhenAllTest, MixedTasksGiveATupleWithMonostateForVoid) {
  CompletionSource<std::string> text;
  // The void task fills index 1 with a monostate, so tuple positions match argument positions and
  // the text stays at index 2.
  auto all = WhenAll(AfterFrames(1, 5), Task<>::Completed(), text.GetTask());
  static_assert(std::is_same_v<decltype(all),
                               Task<std::tuple<int, std::monostate, std::string>>>);
  loop_.Step(0.016);
  EXPECT_FALSE(all.IsDone());
  text.TrySetResult("hi");
  ASSERT_TRUE(all.IsDone());
  EXPECT_EQ(std::get<0>(all.Result()), 5);
  EXPECT_EQ(std::get<2>(all.Result()), "hi");

  // With void inputs alone the result is a plain Task<>, not a tuple of monostates.
  Task<> voids = WhenAll(Task<>::Completed(), Task<>::Completed());
  EXPECT_TRUE(voids.IsCompletedSuccessfully());
}

TEST_F(WhenAllTest, AFailureEndsTheCombinedTaskOnlyAfterAllFinished) {
  struct Case {
    std::string name;
    std::vector<std::string> outcomes;  // per task: "ok", "fault:<msg>", "cancel"
    std::string expected;               // "ok", "fault:<msg>" or "cancel"
  };
  const std::vector<Case> cases = {
      {"all ok", {"ok", "ok"}, "ok"},
      {"one fault", {"ok", "fault:a", "ok"}, "fault:a"},
      {"first fault in argument order", {"ok", "fault:b", "fault:a"}, "fault:b"},
      {"a fault beats a cancellation", {"cancel", "fault:a"}, "fault:a"},
      {"cancellation only", {"ok", "cancel"}, "cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CompletionSource<>> sources(c.outcomes.size());
    std::vector<Task<>> tasks;
    for (auto& s : sources) tasks.push_back(s.GetTask());
    Task<> all = WhenAll(tasks);
    // Finish in reverse order; the combined task waits for the last one.
    for (std::size_t i = sources.size(); i-- > 0;) {
      EXPECT_FALSE(all.IsDone());
      const std::string& outcome = c.outcomes[i];
      if (outcome == "ok") {
        sources[i].TrySetResult();
      } else if (outcome == "cancel") {
        sources[i].TrySetCanceled();
      } else {
        // Cuts off the six characters of "fault:", so "fault:a" throws with the message "a".
        sources[i].TrySetException(std::make_exception_ptr(std::runtime_error(outcome.substr(6))));
      }
    }
    ASSERT_TRUE(all.IsDone());
    std::string got = "ok";
    try {
      all.Result();
    } catch (const OperationCanceledError&) {
      got = "cancel";
    } catch (const std::runtime_error& e) {
      got = std::string("fault:") + e.what();
    }
    EXPECT_EQ(got, c.expected);
  }
  // Every failure was observed by WhenAll, and each combined failure by us.
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(WhenAllTest, AnUnobservedCombinedFailureIsReportedOnce) {
  {
    Task<> all = WhenAll(Task<>::FromException(std::make_exception_ptr(std::runtime_error("x"))),
                         Task<>::FromException(std::make_exception_ptr(std::runtime_error("y"))));
    EXPECT_TRUE(all.IsFaulted());
  }
  // Leaving the block drops the last handle unread, which reports the combined fault. Its message
  // is that of the first argument, and "y" gets no entry of its own.
  EXPECT_EQ(LogConsole::Instance().Unhandled(), (std::vector<std::string>{"x"}));
}

}  // namespace
}  // namespace platform
