#include "platform/reactive/frame_streams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/loop/clock.h"

namespace platform {
namespace {

struct Stepped {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
};

TEST(FrameStreamsTest, EveryUpdateEmitsTheFrameCountUntilDisposed) {
  Stepped s;
  std::vector<std::int64_t> frames;
  auto sub = EveryUpdate(&s.loop).Subscribe([&](const std::int64_t& f) { frames.push_back(f); });
  s.loop.StepFrames(3);
  sub.Dispose();
  s.loop.StepFrames(2);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));

  std::vector<std::int64_t> fixed;
  auto fixedSub = EveryFixedUpdate().Subscribe([&](const std::int64_t& f) { fixed.push_back(f); });
  s.loop.Step(0.04);  // two physics steps in frame 6
  EXPECT_EQ(fixed, (std::vector<std::int64_t>{6, 6}));
}

TEST(FrameStreamsTest, IntervalAndTimerFollowTheirClock) {
  struct Case {
    const char* name;
    Observable<std::int64_t> (*make)(FrameLoop*);
    double timeScale;
    int frames;  // of 1/60 s each
    std::vector<std::int64_t> expected;
    bool completes;
  };
  const Case cases[] = {
      {"interval 0.1 s for 0.5 s", [](FrameLoop* l) { return Interval(0.1, true, l); }, 1, 30,
       {0, 1, 2, 3, 4}, false},
      {"scaled interval at half speed", [](FrameLoop* l) { return Interval(0.1, true, l); }, 0.5,
       30, {0, 1}, false},
      {"unscaled interval ignores the scale", [](FrameLoop* l) { return Interval(0.1, false, l); },
       0, 12, {0, 1}, false},
      {"timer fires once and completes", [](FrameLoop* l) { return Timer(0.05, true, l); }, 1, 60,
       {0}, true},
      {"timer before its time", [](FrameLoop* l) { return Timer(1.0, true, l); }, 1, 59, {}, false},
      {"periodic timer", [](FrameLoop* l) { return Timer(0.1, 0.2, true, l); }, 1, 36, {0, 1, 2},
       false},
  };
  for (const Case& c : cases) {
    Stepped s;
    s.loop.SetTimeScale(c.timeScale);
    std::vector<std::int64_t> seen;
    bool completed = false;
    auto sub = c.make(&s.loop).Subscribe([&](const std::int64_t& v) { seen.push_back(v); },
                                         [&] { completed = true; });
    s.loop.StepFrames(c.frames);
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_EQ(completed, c.completes) << c.name;
  }
}

TEST(FrameStreamsTest, ALongFrameCatchesUpAndZeroDueEmitsAtOnce) {
  Stepped s;
  std::vector<std::int64_t> seen;
  auto sub = Interval(0.1, true, &s.loop).Subscribe([&](const std::int64_t& v) { seen.push_back(v); });
  s.loop.Step(0.35);
  EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1, 2}));

  std::vector<std::int64_t> ticks;
  auto periodic =
      Timer(0, 1.0, true, &s.loop).Subscribe([&](const std::int64_t& v) { ticks.push_back(v); });
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{0}));  // during Subscribe
  s.loop.Step(1.0);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
}

TEST(FrameStreamsTest, DisposingInsideTheHandlerStopsACatchUp) {
  Stepped s;
  int calls = 0;
  Subscription sub;
  sub = Interval(0.1, true, &s.loop).Subscribe([&](const std::int64_t&) {
    ++calls;
    sub.Dispose();
  });
  s.loop.Step(1.0);
  s.loop.Step(1.0);
  EXPECT_EQ(calls, 1);
}

TEST(FrameStreamsTest, SubscribingWithoutALoopThrows) {
  ASSERT_EQ(FrameLoop::Current(), nullptr);
  EXPECT_THROW((void)EveryUpdate().Subscribe([](const std::int64_t&) {}), std::logic_error);
}

}  // namespace
}  // namespace platform
