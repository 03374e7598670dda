/*
 * Checks a static countdown and the Unix time getters against a manual clock that the test moves
 * by hand. Each test builds a frame loop over its clock before calling them, since they receive no
 * clock themselves.
 */
#include "corbelin/screenflow/utilities/global_count_down.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {
namespace {

using namespace std::chrono_literals;

TEST(GlobalCountDownTest, TimeLeftCountsDownToZeroAndNeverBelow) {
  auto clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop(clock);
  GlobalCountDown::StartCountDown(90s);
  EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan(90s));
  // 90 s less 30.5 s leaves 59.5 s, so fractions of a second are kept.
  clock->Advance(30500ms);
  EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan(59500ms));
  clock->Advance(59500ms);
  EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan::zero());
  clock->Advance(1h);
  EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan::zero());
  // Starting again replaces the countdown.
  GlobalCountDown::StartCountDown(10s);
  EXPECT_EQ(GlobalCountDown::TimeLeft(), TimeSpan(10s));
}

// Rounding would carry the 999999 microseconds into the next second.
TEST(GlobalCountDownTest, UnixTimeIsTruncated) {
  auto clock = std::make_shared<platform::ManualClock>(platform::SystemTime(1'700'000'000'999'999us));
  platform::FrameLoop loop(clock);
  EXPECT_EQ(GlobalCountDown::CurrentTimeMillis(), 1'700'000'000'999);
  EXPECT_EQ(GlobalCountDown::CurrentTimeSecond(), 1'700'000'000);
}

}  // namespace
}  // namespace corbelin
