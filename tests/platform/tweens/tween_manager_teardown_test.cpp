/*
 * Checks what happens to coroutines awaiting a tween when the tween manager goes away or the tween
 * ends. Small awaiter coroutines carry a probe in their frames and set a flag once they get past
 * the await, so a test can tell a frame that was destroyed while suspended from one that ran to
 * its end. The fixture drives time by hand through the frame loop and can destroy the manager in
 * the middle of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/task.h"
#include "platform/tweens/tween.h"
#include "platform/tweens/tween_manager.h"
#include "platform/tweens/tween_shortcuts.h"

namespace platform {
namespace {

// Counts the coroutine frames alive that hold one.
struct FrameProbe {
  int* alive;
  explicit FrameProbe(int* count) : alive(count) { ++*alive; }
  // Copies count too, because a coroutine copies or moves its by-value parameters into its frame.
  // The temporary passed by the caller is gone after the call, so one suspended awaiter leaves the
  // count at 1.
  FrameProbe(const FrameProbe& other) : alive(other.alive) { ++*alive; }
  FrameProbe& operator=(const FrameProbe&) = delete;
  ~FrameProbe() { --*alive; }
};

// Awaits the end of `tween`, keeping the handle in its frame.
Task<> AwaitKeepingHandle(Tween tween, [[maybe_unused]] FrameProbe probe, bool* resumed) {
  // Exceptions are swallowed so that the flag below is set on either way out of the await; it
  // stays false only if the frame never runs on.
  try {
    co_await tween.AwaitEnd();
  } catch (...) {
  }
  *resumed = true;
}

// Awaits a tween's end with no handle to the tween.
Task<> AwaitTask(Task<> end, [[maybe_unused]] FrameProbe probe, bool* resumed) {
  try {
    co_await end;
  } catch (...) {
  }
  *resumed = true;
}

struct TweenManagerTeardownTest : ::testing::Test {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  // Optional, so that a test can destroy the manager while the loop lives on. Declared after the
  // loop it refers to, it is also destroyed before it.
  std::optional<TweenManager> tweens{std::in_place, loop};
  float value = 0;

  Tween Linear(float end, double duration) {
    return TweenFloat([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(TweenManagerTeardownTest, AwaitersOfUnfinishedTweensAreDestroyedWithoutResuming) {
  enum class Kind { HandleKept, HandleDropped, NestedHandleKept, NestedHandleDropped };
  for (const Kind kind : {Kind::HandleKept, Kind::HandleDropped, Kind::NestedHandleKept,
                          Kind::NestedHandleDropped}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Starts each case with a new manager, as the previous case ended by destroying its own.
    tweens.emplace(loop);
    int frames = 0;
    bool resumed = false;
    Task<> waiter;
    {
      // The inner scope ends the test's own handles before the manager goes, so in the dropped
      // cases no handle is left in the test or in the awaiter's parameters.
      Tween tween = Linear(8, 10.0);
      if (kind == Kind::NestedHandleKept || kind == Kind::NestedHandleDropped) {
        Sequence outer = tweens->CreateSequence();
        outer.Append(tween);
      }
      if (kind == Kind::HandleKept || kind == Kind::NestedHandleKept) {
        waiter = AwaitKeepingHandle(tween, FrameProbe(&frames), &resumed);
      } else {
        waiter = AwaitTask(tween.AwaitEnd(), FrameProbe(&frames), &resumed);
      }
    }
    // Half a second of a 10 s tween: the awaiter must still be suspended when the manager is
    // destroyed.
    loop.Step(0.5);
    ASSERT_EQ(frames, 1);
    ASSERT_FALSE(waiter.IsDone());

    tweens.reset();
    EXPECT_EQ(frames, 0);  // the frame and what it held are gone
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(waiter.IsCanceled());
  }
}

TEST_F(TweenManagerTeardownTest, AwaitersOfFinishedTweensAreLeftAlone) {
  int frames = 0;
  bool resumed = false;
  Tween tween = Linear(8, 0.25);
  Task<> waiter = AwaitKeepingHandle(tween, FrameProbe(&frames), &resumed);
  loop.Step(0.5);
  loop.Step(0.5);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(waiter.IsCompletedSuccessfully());
  tweens.reset();
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

// A tween in a sequence ends with its sequence, so awaiting it finishes.
TEST_F(TweenManagerTeardownTest, NestedTweensEndWithTheirSequence) {
  struct Case {
    const char* how;
    bool killEarly;  // else the sequence plays to its end
  };
  for (const Case c : {Case{"played to the end", false}, Case{"killed early", true}}) {
    SCOPED_TRACE(c.how);
    Tween first = Linear(4, 0.25);
    Tween second = Linear(8, 0.25);
    Sequence outer = tweens->CreateSequence();
    Sequence inner = tweens->CreateSequence();
    inner.Append(second);
    // The whole sequence lasts 0.5 s: first fills 0 to 0.25 and inner, holding second, fills 0.25
    // to 0.5.
    outer.Append(first).Append(inner);
    int frames = 0;
    bool firstResumed = false;
    bool secondResumed = false;
    Task<> awaitFirst = AwaitKeepingHandle(first, FrameProbe(&frames), &firstResumed);
    Task<> awaitSecond = AwaitKeepingHandle(second, FrameProbe(&frames), &secondResumed);
    loop.Step(0.125);
    loop.Step(0.125);
    EXPECT_FALSE(awaitFirst.IsDone());  // an item ends with its sequence, not before
    if (c.killEarly) {
      outer.Kill();
    } else {
      // With the two steps above this makes 0.625 s, past the 0.5 s end of the sequence.
      for (int i = 0; i < 3; ++i) loop.Step(0.125);
      EXPECT_EQ(value, 8.0F);
    }
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(awaitFirst.IsCompletedSuccessfully());
    EXPECT_TRUE(awaitSecond.IsCompletedSuccessfully());
    EXPECT_TRUE(firstResumed && secondResumed);
    EXPECT_EQ(frames, 0);
    // The next case reads its start value from here, so it must not inherit the 8 or a half-way
    // value.
    value = 0;
  }
}

}  // namespace
}  // namespace platform
