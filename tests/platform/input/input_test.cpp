/*
 * Injects touch and mouse events and reads them back through Input after stepping a frame.
 * Injected events stay invisible until the next frame, which folds what was gathered since the
 * last one into one state per finger and button. Began, Ended and the button down and up flags
 * each last one frame.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace platform {
namespace {

struct InputTest : ::testing::Test {
  // Declared before loop, whose initialiser takes it.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  // Input keeps static state, so it is reset on both sides of a test to keep events from leaking
  // into another.
  void SetUp() override { Input::ResetForTests(); }
  void TearDown() override { Input::ResetForTests(); }
  void Frame() { loop.Step(1.0 / 60); }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameEach) {
  // 3 is the finger's id; GetTouch takes an index among the current touches, which is 0 here.
  Input::InjectTouchBegan(3, {10, 20});
  EXPECT_EQ(Input::TouchCount(), 0) << "input shows from the next frame";
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectTouchMoved(3, {30, 20});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 20));
  Input::InjectTouchEnded(3, {40, 20});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  // The ended touch was listed for one frame and is then dropped, so index 0 no longer exists.
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATouchsDeltaIsItsMoveSinceTheFrameBefore) {
  Input::InjectTouchBegan(0, {10, 10});
  // Moves the touch before any frame has shown it, so (12, 10) becomes the starting point for the
  // next delta.
  Input::InjectTouchMoved(0, {12, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0)) << "nothing before the first frame";
  Input::InjectTouchMoved(0, {15, 11});
  Input::InjectTouchMoved(0, {20, 14});
  Frame();
  // (20, 14) less (12, 10), the position shown a frame earlier.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(8, 4)) << "two moves in one frame add up";
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
  Input::InjectTouchEnded(0, {25, 14});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0)) << "the last move counts in the frame it ends";
}

TEST_F(InputTest, MouseButtonsAreDownAndUpForOneFrameEvenWhenNobodyLooked) {
  Input::InjectMouseDown(0, {5, 6});
  Frame();
  Input::InjectMouseUp(0, {50, 60});
  Frame();
  // Nobody looked during the press frame: the release frame still sees only the release.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(50, 60));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));

  // A click within one frame shows both flags; other buttons stay apart.
  Input::InjectMouseDown(1, {1, 1});
  Input::InjectMouseUp(1, {1, 1});
  Input::InjectMouseDown(0, {2, 2});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // A button that was never pressed reads as up instead of throwing.
  EXPECT_FALSE(Input::GetMouseButton(7));
  Input::InjectMouseMove({9, 9});
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(9, 9));
}

}  // namespace
}  // namespace platform
