/*
 * Sends one press, two moves and a release through PointerInput and checks the touch, the mouse
 * button and a UI button's click after them. The calls only queue up a change that becomes visible
 * once the fixture steps a frame, so the phases are read between frames.
 */
#include "frontend/input/pointer_input.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_fixture.h"

namespace frontend {
namespace {

using platform::testing::UiFixture;

// The pointer reaches both the UI and the polled touch input the world reads.
TEST(PointerInputTest, OnePointerFeedsTheUiAndTheTouchScreen) {
  // The touch state is static and outlives a test, so it is cleared here and again at the end.
  platform::Input::ResetForTests();
  UiFixture ui;
  platform::Canvas& canvas = UiFixture::MakeCanvas("Canvas");
  auto& button =
      UiFixture::MakeImage("Button", canvas.GetTransform(), 0, 0, 100, 100).GetGameObject().AddComponent<platform::Button>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  PointerInput pointer;

  pointer.Down({50, 50});
  ui.Frame();
  ASSERT_EQ(platform::Input::TouchCount(), 1);
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Began);
  EXPECT_TRUE(platform::Input::GetMouseButtonDown(0));
  pointer.Move({60, 55});
  pointer.Move({60, 55});  // no news: not passed on
  ui.Frame();
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Moved);
  EXPECT_EQ(platform::Input::GetTouch(0).position, glm::vec2(60, 55));
  // A frame without a move turns the phase from Moved to Stationary while the finger stays down.
  ui.Frame();
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Stationary);
  pointer.Up({60, 55});
  pointer.Up({60, 55});  // released once
  ui.Frame();
  EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Ended);
  EXPECT_TRUE(platform::Input::GetMouseButtonUp(0));
  EXPECT_EQ(clicks, 1);
  // The ended touch can be read for one frame and is gone in the next.
  ui.Frame();
  EXPECT_EQ(platform::Input::TouchCount(), 0);
  platform::Input::ResetForTests();
}

}  // namespace
}  // namespace frontend
