/*
 * Runs the Fps component on a frame loop with a manual clock and checks its text and the label it
 * draws.
 */
#include "corbelin/utilities/fps/fps.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/device.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/immediate_gui.h"

namespace corbelin {
namespace {

TEST(FpsTest, HidesItselfAndDrawsTheSmoothedFrameTimeWhenShown) {
  auto clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop{clock};
  platform::SceneManager scenes{loop};
  // The device settings and the collected labels are static state, so leftovers from earlier use
  // are cleared first.
  platform::Device::Reset();
  platform::ImmediateGui::TakeLabels();
  Fps& fps = platform::GameObject::Create("fps").AddComponent<Fps>();
  loop.Step(0.02);
  EXPECT_FALSE(fps.GetGameObject().ActiveSelf()) << "it hides its object when it starts";

  fps.GetGameObject().SetActive(true);
  // The frame time is smoothed, so many equal steps are needed before it settles close to 0.02.
  for (int i = 0; i < 200; ++i) loop.Step(0.02);
  EXPECT_NEAR(fps.SmoothedDeltaTime(), 0.02F, 1e-4F);
  // 0.02 s is 20.0 ms, and 1 / 0.02 gives 50 frames per second.
  EXPECT_EQ(fps.Text(), "20.0 ms (50 fps)");

  platform::Device::SetScreenSize(1080, 1920);
  // Called directly, so exactly one label is expected.
  fps.OnGUI();
  const auto labels = platform::ImmediateGui::TakeLabels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "20.0 ms (50 fps)");
  // Matches 2 % of the screen height: 1920 * 0.02 = 38.4, with the fraction cut off.
  EXPECT_EQ(labels[0].style.fontSize, 38);
  EXPECT_EQ(labels[0].style.alignment, platform::TextAnchor::UpperLeft);
  EXPECT_EQ(labels[0].style.textColor.r, 1.0F);
  EXPECT_EQ(labels[0].rect.width, 1080.0F);
  EXPECT_EQ(labels[0].rect.height, 38.0F);
  platform::Device::Reset();
}

}  // namespace
}  // namespace corbelin
