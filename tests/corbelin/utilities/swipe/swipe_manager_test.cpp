#include "corbelin/utilities/swipe/swipe_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {
namespace {

constexpr float kPi = 3.14159265F;

struct SwipeManagerTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop{clock};
  platform::SceneManager scenes{loop};
  SwipeManager* manager = nullptr;

  void SetUp() override {
    platform::Input::ResetForTests();
    SwipeManager::ResetForTests();
    platform::Device::Reset();
    manager = &platform::GameObject::Create("swipe").AddComponent<SwipeManager>();
  }
  void TearDown() override {
    platform::Input::ResetForTests();
    SwipeManager::ResetForTests();
    platform::Device::Reset();
  }
  void Frame(double dt = 0.125) { loop.Step(dt); }
  // A touch swipe of `cm` centimetres at `degrees` from straight up
  // (clockwise), released `seconds` after the press.
  void TouchSwipe(float cm, float degrees, double seconds = 0.25) {
    const glm::vec2 from{500, 500};
    const float pixels = cm * SwipeManager::Dpcm();
    const float radians = degrees * kPi / 180;
    const glm::vec2 to = from + pixels * glm::vec2(std::sin(radians), std::cos(radians));
    platform::Input::InjectTouchBegan(0, from);
    Frame();
    ReadPress();
    Frame(seconds);
    platform::Input::InjectTouchEnded(0, to);
    Frame();
  }
  // A query in the press frame records the start.
  static void ReadPress() { SwipeManager::IsSwipingUp(); }
};

TEST_F(SwipeManagerTest, DirectionsFromFourAndEightDirections) {
  struct Case {
    float cm;
    float degrees;
    bool eight;
    Swipe expected;
  };
  const std::vector<Case> cases = {
      {0.4F, 90, false, Swipe::None},  // too short
      {1, 90, false, Swipe::Right},     {1, 0, false, Swipe::Up},         {1, 180, false, Swipe::Down},
      {1, 270, false, Swipe::Left},     {1, 45, false, Swipe::Up},        // the diagonal: Up is checked first
      {1, 45, true, Swipe::UpRight},    {1, 20, true, Swipe::Up},         {1, 30, true, Swipe::UpRight},
      {1, 225, true, Swipe::DownLeft},  {1, 135, true, Swipe::DownRight}, {1, 315, true, Swipe::UpLeft},
  };
  for (const Case& c : cases) {
    manager->useEightDirections = c.eight;
    TouchSwipe(c.cm, c.degrees);
    // One detection step in the release frame reports it; later queries there agree.
    const bool right = SwipeManager::IsSwipingRight();
    const Swipe seen = SwipeManager::SwipeDirection();
    EXPECT_EQ(seen, c.expected) << c.cm << " cm at " << c.degrees << (c.eight ? " (8)" : " (4)");
    EXPECT_EQ(right, c.expected == Swipe::Right);
    EXPECT_EQ(SwipeManager::IsSwiping(), c.expected != Swipe::None);
    Frame();
    SwipeManager::IsSwipingUp();
    EXPECT_EQ(SwipeManager::SwipeDirection(), Swipe::None) << "the next step without input clears it";
  }
}

TEST_F(SwipeManagerTest, VelocityIsPixelsPerRealSecondAndAZeroDpiScreenCountsAs72) {
  EXPECT_NEAR(SwipeManager::Dpcm(), 28.35F, 0.01F);
  platform::Device::SetScreenDpi(254);
  platform::GameObject::Create("second").AddComponent<SwipeManager>();
  EXPECT_FLOAT_EQ(SwipeManager::Dpcm(), 100.0F);

  loop.SetTimeScale(0.5F);  // game time would halve the duration
  TouchSwipe(2, 90, 0.375);
  SwipeManager::IsSwipingRight();
  // 200 px over 0.5 s of real time between the press frame and the release frame.
  EXPECT_NEAR(SwipeManager::SwipeVelocity().x, 400.0F, 0.01F);
  EXPECT_NEAR(SwipeManager::SwipeVelocity().y, 0.0F, 0.01F);
}

TEST_F(SwipeManagerTest, ListenersSwitchOnAutomaticDetectionAndHearEachSwipeOnce) {
  std::vector<Swipe> heard;
  const auto id = SwipeManager::AddOnSwipeDetected([&](Swipe s, glm::vec2) { heard.push_back(s); });
  platform::Input::InjectMouseDown(0, {100, 100});
  Frame();
  Frame();
  platform::Input::InjectMouseUp(0, {100, 300});
  Frame();
  Frame();
  EXPECT_EQ(heard, std::vector<Swipe>{Swipe::Up});
  EXPECT_EQ(SwipeManager::SwipeDirection(), Swipe::None);

  SwipeManager::RemoveOnSwipeDetected(id);
  platform::Input::InjectMouseDown(0, {100, 300});
  Frame();
  platform::Input::InjectMouseUp(0, {100, 100});
  Frame();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(SwipeManager::SwipeDirection(), Swipe::Down) << "detection stays on without listeners";
}

TEST_F(SwipeManagerTest, TriggeringAtTheMinimumLengthMeasuresTheHeldPointer) {
  manager->triggerSwipeAtMinLength = true;
  std::vector<Swipe> heard;
  SwipeManager::AddOnSwipeDetected([&](Swipe s, glm::vec2) { heard.push_back(s); });
  platform::Input::InjectTouchBegan(0, {100, 100});
  Frame();
  platform::Input::InjectTouchMoved(0, {105, 100});  // 5 px: below 0.5 cm
  Frame();
  EXPECT_TRUE(heard.empty());
  platform::Input::InjectTouchMoved(0, {140, 100});
  Frame();
  EXPECT_EQ(heard, std::vector<Swipe>{Swipe::Right}) << "reported while still held";
  platform::Input::InjectTouchEnded(0, {300, 100});
  Frame();
  EXPECT_EQ(heard.size(), 1u) << "once per press";
}

TEST_F(SwipeManagerTest, ACancelledTouchSwipesOnlyWhenTriggeringAtTheMinimumLength) {
  for (const bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger at min length" : "default");
    manager->triggerSwipeAtMinLength = trigger;
    std::vector<Swipe> heard;
    const auto id = SwipeManager::AddOnSwipeDetected([&](Swipe s, glm::vec2) { heard.push_back(s); });
    platform::Input::InjectTouchBegan(0, {100, 100});
    Frame();
    platform::Input::InjectTouchCanceled(0, {100, 160});
    Frame();
    EXPECT_EQ(heard, trigger ? std::vector<Swipe>{Swipe::Up} : std::vector<Swipe>{});
    SwipeManager::RemoveOnSwipeDetected(id);
    Frame();
  }
}

TEST_F(SwipeManagerTest, WithoutAnyManagerNothingIsDetected) {
  platform::DestroyImmediate(manager->GetGameObject());
  platform::Input::InjectTouchBegan(0, {0, 0});
  Frame();
  EXPECT_FALSE(SwipeManager::IsSwipingUp());
  platform::Input::InjectTouchEnded(0, {0, 500});
  Frame();
  EXPECT_FALSE(SwipeManager::IsSwipingUp());
}

}  // namespace
}  // namespace corbelin
