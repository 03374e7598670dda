/*
 * Checks the loop that drives a frame. Step takes the real time passed, scales it, and runs the
 * registered callbacks phase by phase, with fixed steps paid out of an accumulator. Add returns a
 * registration whose Reset removes the callback again. RunOnMain brings work from other threads
 * onto the loop's thread, where it waits for the next Step.
 */
#include "platform/loop/frame_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(FrameLoopTest, PhasesRunInTheirFixedOrder) {
  FrameLoop loop;
  std::vector<std::string> seen;
  std::vector<FrameRegistration> regs;
  // Registered out of order on purpose.
  regs.push_back(loop.Add(FramePhase::DeferredDestroy, [&] { seen.push_back("destroy"); }));
  regs.push_back(loop.Add(FramePhase::LateUpdate, [&] { seen.push_back("late"); }));
  regs.push_back(loop.Add(FramePhase::Update, [&] { seen.push_back("update"); }));
  regs.push_back(loop.Add(FramePhase::EndOfFrame, [&] { seen.push_back("eof"); }));
  regs.push_back(loop.Add(FramePhase::Tweens, [&] { seen.push_back("tweens"); }));
  regs.push_back(loop.Add(FramePhase::TaskContinuations, [&] { seen.push_back("tasks"); }));
  regs.push_back(loop.Add(FramePhase::Tick, [&] { seen.push_back("tick"); }));
  regs.push_back(loop.Add(FramePhase::FixedUpdate, [&] { seen.push_back("fixed"); }));
  regs.push_back(loop.Add(FramePhase::Input, [&] { seen.push_back("input"); }));
  // One fixed step is 0.02 s long, so this frame runs FixedUpdate exactly once and "fixed" appears
  // a single time.
  loop.Step(0.02);
  EXPECT_EQ(seen, (std::vector<std::string>{"input", "fixed", "tick", "update", "tasks", "tweens",
                                            "late", "eof", "destroy"}));
}

TEST(FrameLoopTest, FixedStepsFollowScaledTimeThroughTheAccumulator) {
  struct Case {
    double scale;
    std::vector<double> deltas;
    int expectedSteps;
  };
  // In the second case 0.05 gives two steps and leaves 0.01; the next 0.05 makes 0.06, three more
  // steps, five in all. At scale 0.5 a frame of 0.04 counts as 0.02, one step.
  const std::vector<Case> cases = {
      {1.0, {0.05}, 2},              // 0.01 carried over
      {1.0, {0.05, 0.05}, 5},        // carried time makes a fifth step
      {1.0, {0.02, 0.02, 0.02}, 3},  // no step lost to rounding
      {0.5, {0.04}, 1},
      {0.0, {1.0}, 0},
  };
  for (const auto& c : cases) {
    FrameLoop loop;
    loop.SetTimeScale(c.scale);
    int steps = 0;
    auto reg = loop.Add(FramePhase::FixedUpdate, [&] {
      EXPECT_TRUE(loop.Time().inFixedStep);
      // Within a fixed step deltaTime is the step length, not the length of the frame.
      EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 0.02);
      ++steps;
    });
    for (double d : c.deltas) loop.Step(d);
    EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.scale;
  }
}

TEST(FrameLoopTest, TimeScaleSplitsScaledAndUnscaledTime) {
  FrameLoop loop;
  loop.SetTimeScale(0.5);
  loop.Step(0.1);
  loop.Step(0.1);
  // Two frames of 0.1 give 0.2 unscaled and 0.1 scaled; deltaTime is the last frame's scaled
  // share, 0.05.
  EXPECT_DOUBLE_EQ(loop.Time().unscaledTime, 0.2);
  EXPECT_DOUBLE_EQ(loop.Time().time, 0.1);
  EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 0.05);
  EXPECT_EQ(loop.Time().frameCount, 2);
}

TEST(FrameLoopTest, CallbacksAddedOrRemovedDuringAPhase) {
  FrameLoop loop;
  int later = 0;
  int removed = 0;
  // Both handles are declared before the first callback because it captures them by reference and
  // changes them while the phase is running.
  FrameRegistration added;
  FrameRegistration second;
  auto first = loop.Add(FramePhase::Update, [&] {
    second.Reset();  // removed before it runs in this frame
    // The check keeps the second frame from registering another copy; without it the handle would
    // be replaced during each Update.
    if (!added.Active()) added = loop.Add(FramePhase::Update, [&] { ++later; });
  });
  second = loop.Add(FramePhase::Update, [&] { ++removed; });
  loop.Step(0.016);
  EXPECT_EQ(later, 0);  // added during the phase: waits for the next frame
  loop.Step(0.016);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(removed, 0);
}

TEST(FrameLoopTest, ACallbackKeepsItsOwnStateAcrossFrames) {
  FrameLoop loop;
  std::vector<int> seen;
  // The count lives inside the lambda. A loop that called a fresh copy each frame would give 1, 1,
  // 1.
  auto reg = loop.Add(FramePhase::Update, [&seen, count = 0]() mutable { seen.push_back(++count); });
  loop.StepFrames(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(FrameLoopTest, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
  FrameLoop loop;
  std::thread::id ranOn;
  std::thread worker([&] {
    EXPECT_FALSE(loop.IsMainThread());
    loop.RunOnMain([&] { ranOn = std::this_thread::get_id(); });
  });
  // Joining first means the work was surely posted before ranOn is read. A default id then shows
  // that it was queued and not run on the worker.
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());
  loop.Step(0.016);
  EXPECT_EQ(ranOn, std::this_thread::get_id());

  bool atOnce = false;
  // On the main thread the work runs inside the call, with no Step needed.
  loop.RunOnMain([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

}  // namespace
}  // namespace platform
