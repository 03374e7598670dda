/*
 * Checks when coroutines that wait on frames, delays and predicates resume, by frame number and by
 * loop phase. A coroutine starts a wait, the test steps a loop driven by a manual clock, and the
 * coroutine records the frame and phase it wakes in. Most waits resume in TaskContinuations, and
 * end-of-frame waits in EndOfFrame. Cancellation and faults come back through the awaiting task. A
 * wait uses the current loop, so the table tests build a fresh loop per case and the last test
 * runs with none.
 */
#include "platform/tasks/frame_awaiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/task.h"

namespace platform {
namespace {

// Where and when a coroutine resumed.
struct Stamp {
  // These defaults mark a stamp that was not written, since the tables expect frames from 1 up and
  // a real phase.
  std::int64_t frame = -1;
  FramePhase phase = FramePhase::Count;
  bool operator==(const Stamp&) const = default;
};

// Tests that need one loop use loop_; table tests make a loop per case, so
// they do not use this fixture (the first loop alive is the current one).
class FrameAwaitersTest : public ::testing::Test {
 protected:
  void SetUp() override { LogConsole::Instance().Clear(); }
  void Step(int frames = 1) { loop_.StepFrames(frames, 0.1); }
  FrameLoop loop_{std::make_shared<ManualClock>()};
};

// The awaiter is taken by value and so lives in the coroutine frame. The loop and the stamp are
// references and must outlive the wait.
Task<> AwaitThenStamp(FrameAwaiter awaiter, const FrameLoop& loop, Stamp& stamp) {
  co_await awaiter;
  stamp = Stamp{loop.Time().frameCount, loop.CurrentPhase()};
}

// Starts `start` (which awaits) from inside `phase` of the next frame.
FrameRegistration StartIn(FrameLoop& loop, FramePhase phase, std::function<void()> start) {
  // The callback stays registered and runs again in later frames, where a second start would
  // overwrite the task and its stamp. The flag is shared, so copies of the callback agree on
  // whether it has run.
  auto once = std::make_shared<bool>(false);
  return loop.Add(phase, [once, start = std::move(start)] {
    if (!*once) {
      *once = true;
      start();
    }
  });
}

TEST(FrameAwaitersTableTest, FrameWaitsResumeInTheRightFrameAndPhase) {
  using Make = std::function<FrameAwaiter()>;
  struct Case {
    std::string name;
    Make make;
    FramePhase startIn;  // Count: start outside a frame, after frame 1
    Stamp expected;
  };
  const FramePhase outside = FramePhase::Count;
  // Frame 1 is over before a wait starts. Frames(3) begun outside therefore resumes in 1 + 3 = 4,
  // and begun in Update of frame 2 in 2 + 3 = 5. An end-of-frame wait begun in Update still
  // catches frame 2, but one begun in EndOfFrame or DeferredDestroy has missed it and resumes in
  // 3.
  const std::vector<Case> cases = {
      {"next frame from outside", [] { return NextFrame(); }, outside,
       {2, FramePhase::TaskContinuations}},
      {"next frame from update", [] { return NextFrame(); }, FramePhase::Update,
       {3, FramePhase::TaskContinuations}},
      {"next frame from late update", [] { return NextFrame(); }, FramePhase::LateUpdate,
       {3, FramePhase::TaskContinuations}},
      {"three frames from outside", [] { return Frames(3); }, outside,
       {4, FramePhase::TaskContinuations}},
      {"three frames from update", [] { return Frames(3); }, FramePhase::Update,
       {5, FramePhase::TaskContinuations}},
      {"end of frame from update", [] { return EndOfFrame(); }, FramePhase::Update,
       {2, FramePhase::EndOfFrame}},
      {"end of frame from outside", [] { return EndOfFrame(); }, outside,
       {2, FramePhase::EndOfFrame}},
      {"end of frame from end of frame", [] { return EndOfFrame(); }, FramePhase::EndOfFrame,
       {3, FramePhase::EndOfFrame}},
      {"end of frame from deferred destroy", [] { return EndOfFrame(); },
       FramePhase::DeferredDestroy, {3, FramePhase::EndOfFrame}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop loop(std::make_shared<ManualClock>());
    loop.Step(0.1);  // frame 1
    Stamp stamp;
    Task<> task;
    FrameRegistration starter;
    // The awaiter is made inside start, so both its creation and its await happen in the phase
    // under test.
    auto start = [&] { task = AwaitThenStamp(c.make(), loop, stamp); };
    if (c.startIn == outside) {
      start();
    } else {
      starter = StartIn(loop, c.startIn, start);  // runs in frame 2
    }
    // Six more steps reach frame 7, past the latest expected frame 5. The bound turns a wait that
    // does not end into a failed check instead of a hang.
    for (int i = 0; i < 6 && !task.IsDone(); ++i) loop.Step(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(stamp.frame, c.expected.frame);
    EXPECT_EQ(stamp.phase, c.expected.phase);
  }
}

TEST_F(FrameAwaitersTest, ZeroFramesAndATruePredicateContinueAtOnce) {
  Stamp stamp;
  Task<> frames = AwaitThenStamp(Frames(0), loop_, stamp);
  EXPECT_TRUE(frames.IsDone());
  Task<> until = AwaitThenStamp(WaitUntil([] { return true; }), loop_, stamp);
  EXPECT_TRUE(until.IsDone());
}

TEST(FrameAwaitersTableTest, DelaysFollowTheirClock) {
  struct Case {
    std::string name;
    TimeKind kind;
    double scale;
    double seconds;
    int expectedFrame;  // -1: still waiting after 40 frames of 0.1 s
  };
  // Steps last 0.1 s, so 0.3 s takes three frames at scale 1. At scale 0.5 a frame adds 0.05 s of
  // scaled time and the same delay takes six, while unscaled delays ignore the scale. A zero delay
  // still suspends, until the continuations of frame 1.
  const std::vector<Case> cases = {
      {"scaled at 1", TimeKind::Scaled, 1.0, 0.3, 3},
      {"scaled at 0.5", TimeKind::Scaled, 0.5, 0.3, 6},
      {"scaled at 0 never ends", TimeKind::Scaled, 0.0, 0.3, -1},
      {"unscaled at 0.5", TimeKind::Unscaled, 0.5, 0.3, 3},
      {"unscaled at 0", TimeKind::Unscaled, 0.0, 0.3, 3},
      {"zero waits for the next continuations", TimeKind::Scaled, 1.0, 0.0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop loop(std::make_shared<ManualClock>());
    loop.SetTimeScale(c.scale);
    Stamp stamp;
    Task<> task = AwaitThenStamp(Delay(c.seconds, c.kind), loop, stamp);
    EXPECT_FALSE(task.IsDone());
    for (int i = 0; i < 40 && !task.IsDone(); ++i) loop.Step(0.1);
    if (c.expectedFrame < 0) {
      EXPECT_FALSE(task.IsDone());
    } else {
      EXPECT_TRUE(task.IsDone());
      EXPECT_EQ(stamp.frame, c.expectedFrame);
      EXPECT_EQ(stamp.phase, FramePhase::TaskContinuations);
    }
  }
}

TEST_F(FrameAwaitersTest, AScaledDelayPausesWhileTheScaleIsZero) {
  Stamp stamp;
  Task<> task = AwaitThenStamp(Delay(0.25), loop_, stamp);
  Step(2);  // 0.2 s
  // With 0.2 s of 0.25 s served, the ten frames at scale zero add nothing. The next frame brings
  // the total to 0.3 s, which makes it frame 2 + 10 + 1 = 13.
  loop_.SetTimeScale(0);
  Step(10);
  EXPECT_FALSE(task.IsDone());
  loop_.SetTimeScale(1);
  Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(stamp.frame, 13);
}

TEST_F(FrameAwaitersTest, ManyDelaysResumeByDueTimeThenByStartOrder) {
  std::vector<int> order;
  // The coroutine reaches order through this closure, so the closure must stay alive for as long
  // as a task may still resume.
  auto wait = [&order](double seconds, TimeKind kind, int id) -> Task<> {
    co_await Delay(seconds, kind);
    order.push_back(id);
  };
  std::vector<Task<>> tasks;
  // Ids ordered as they should resume; started out of order.
  tasks.push_back(wait(0.5, TimeKind::Scaled, 4));
  tasks.push_back(wait(0.1, TimeKind::Scaled, 1));
  tasks.push_back(wait(0.5, TimeKind::Scaled, 5));
  tasks.push_back(wait(0.2, TimeKind::Unscaled, 3));
  tasks.push_back(wait(0.15, TimeKind::Scaled, 2));
  // These waits are due after 1000 s or more, so none may resume in the half second stepped here.
  // They load the queue with entries that must not disturb the order of the near ones.
  for (int i = 0; i < 1000; ++i) tasks.push_back(wait(1000.0 + i, TimeKind::Scaled, 100 + i));
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{1}));
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));  // scaled before unscaled in one frame
  Step(3);
  // Ids 4 and 5 are both due at 0.5 s, so the order in which they started decides.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(FrameAwaitersTest, AWaitBegunWhileContinuationsRunWaitsForALaterFrame) {
  std::vector<std::int64_t> frames;
  auto body = [&]() -> Task<> {
    co_await NextFrame();
    frames.push_back(loop_.Time().frameCount);
    // Had this zero delay been served in the pass already running, frame 1 would be recorded
    // twice. The five waits must give five different frames.
    co_await Delay(0);  // begun inside TaskContinuations
    frames.push_back(loop_.Time().frameCount);
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      frames.push_back(loop_.Time().frameCount);
    }
  };
  Task<> task = body();
  Step(10);
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(FrameAwaitersTest, WaitUntilPollsOnceAFrame) {
  int calls = 0;
  bool ready = false;
  // The counter and the flag are captured by reference, so a copy of the predicate still updates
  // the locals the test reads.
  auto predicate = [&] {
    ++calls;
    return ready;
  };
  Stamp stamp;
  Task<> task = AwaitThenStamp(WaitUntil(predicate), loop_, stamp);
  EXPECT_EQ(calls, 1);  // checked at once
  Step(3);
  EXPECT_EQ(calls, 4);
  ready = true;
  EXPECT_FALSE(task.IsDone());
  // Setting the flag resumes nothing by itself. This step makes the fifth call, sees true and ends
  // the wait in frame 4.
  Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(stamp, (Stamp{4, FramePhase::TaskContinuations}));
  Step(2);
  EXPECT_EQ(calls, 5);  // not polled after it ended
}

TEST_F(FrameAwaitersTest, APredicateThatThrowsFailsTheWait) {
  int calls = 0;
  auto predicate = [&]() -> bool {
    // The first call comes when the wait begins and the second in step one, so the third throws in
    // step two. The exception ends up in the task and does not escape from Step.
    if (++calls == 3) throw std::runtime_error("poll failed");
    return false;
  };
  auto body = [](std::function<bool()> p) -> Task<> { co_await WaitUntil(std::move(p)); };
  Task<> task = body(predicate);
  Step(2);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(FrameAwaitersTableTest, CancellingAWaitEndsItWithOperationCanceled) {
  using Make = std::function<FrameAwaiter(CancellationToken)>;
  struct Case {
    std::string name;
    Make make;
  };
  // None of these waits can end by itself in the two steps taken: the predicate stays false and
  // the delays need 100 s. Only the cancellation can finish them.
  const std::vector<Case> cases = {
      {"wait until", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
      {"scaled delay", [](CancellationToken t) { return Delay(100, TimeKind::Scaled, t); }},
      {"unscaled delay", [](CancellationToken t) { return Delay(100, TimeKind::Unscaled, t); }},
  };
  auto body = [](FrameAwaiter awaiter) -> Task<std::string> {
    try {
      co_await awaiter;
    } catch (const OperationCanceledError&) {
      co_return std::string("canceled");
    }
    co_return std::string("finished");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop loop(std::make_shared<ManualClock>());
    CancellationTokenSource source;
    Task<std::string> task = body(c.make(source.Token()));
    loop.Step(0.1);
    EXPECT_FALSE(task.IsDone());
    source.Cancel();
    EXPECT_FALSE(task.IsDone());  // resumes from the loop
    loop.Step(0.1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "canceled");

    // Already cancelled: throws at once, even when the predicate holds.
    EXPECT_EQ(body(c.make(source.Token())).Result(), "canceled");
    EXPECT_EQ(body(WaitUntil([] { return true; }, source.Token())).Result(), "canceled");
  }

}

TEST_F(FrameAwaitersTest, AnUncaughtCancellationEndsTheTaskCancelled) {
  CancellationTokenSource source;
  // The cancellation error leaves the coroutine uncaught, which makes the task cancelled rather
  // than faulted, and nothing is logged.
  auto plain = [](CancellationToken t) -> Task<> { co_await Delay(5, TimeKind::Scaled, t); };
  Task<> task = plain(source.Token());
  source.Cancel();
  Step();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(LogConsole::Instance().Unhandled().empty());
}

TEST_F(FrameAwaitersTest, ACancellationAfterTheWaitEndedChangesNothing) {
  CancellationTokenSource source;
  int after = 0;
  auto body = [&after](CancellationToken t) -> Task<> {
    co_await Delay(0.1, TimeKind::Scaled, t);
    ++after;
    co_await NextFrame();
    ++after;
  };
  Task<> task = body(source.Token());
  Step();
  EXPECT_EQ(after, 1);
  // The delay that took the token is over and the coroutine now waits on NextFrame, which was
  // given no token, so this cancellation has nothing left to end.
  source.Cancel();
  Step();
  EXPECT_EQ(after, 2);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(FrameAwaitersTest, ANaNDelayFails) {
  auto body = []() -> Task<> { co_await Delay(std::nan("")); };
  // The temporary task is dropped at the end of this statement. Asking IsFaulted does not count as
  // observing the fault, so exactly one report follows.
  EXPECT_TRUE(body().IsFaulted());
  EXPECT_TRUE(LogConsole::Instance().Unhandled().size() == 1u);
}

TEST(FrameAwaitersNoLoopTest, WaitingWithoutAFrameLoopFails) {
  // No fixture is used, so no loop is alive here. The error is stored in the task and does not
  // leave the call to body.
  auto body = []() -> Task<> { co_await NextFrame(); };
  Task<> task = body();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::logic_error);
}

}  // namespace
}  // namespace platform
