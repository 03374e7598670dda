// The reward reveal, the collider fit, the camera widening and the choice
// slider of the template's UI kit.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "halvane/ui/effects/halvane_animation_helper.h"
#include "halvane/ui/effects/halvane_auto_size_box_2d_collider.h"
#include "halvane/ui/effects/halvane_choice_slider.h"
#include "halvane/ui/effects/responsive_camera.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/scene/camera.h"
#include "platform/ui/layout/layout_element_component.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace halvane {
namespace {

constexpr double kFrame = 1.0 / 60;

class UiEffectsTest : public ::testing::Test {
 protected:
  UiEffectsTest() { engine.loop.SetFixedDeltaTime(0); }
  // The screen size is global to the process, and the camera tests change it. Restoring it in the
  // destructor keeps one test's screen out of the next, even when an assertion ended the test
  // early.
  ~UiEffectsTest() override { platform::Device::SetScreenSize(1080, 1920); }
  // Steps whole frames. Adding 0.5 rounds to the nearest count, so 0.6 s is 36 frames even if the
  // division yields slightly less than 36.
  void Seconds(double seconds) { engine.loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // Both anchors sit on the same corner, so the size delta is the rect's actual size and does not
  // depend on the parent's.
  static platform::RectTransform& Rect(const std::string& name, glm::vec2 size) {
    auto& rect = static_cast<platform::RectTransform&>(
        platform::GameObject::Create<platform::RectTransform>(name).GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta(size);
    return rect;
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

// [SECTION] Reward reveal

class RewardRevealTest : public UiEffectsTest {
 protected:
  // The reveal scales objects uniformly here, so x stands for all three axes.
  float Scale(const platform::GameObject* object) const { return object->GetTransform().LocalScale().x; }
  HalvaneAnimationHelper helper;
  platform::GameObject* watchAd = &platform::GameObject::Create("WatchAd");
  platform::GameObject* noThanks = &platform::GameObject::Create("NoThanks");
  platform::GameObject* free = &platform::GameObject::Create("Free");
};

TEST_F(RewardRevealTest, EachCaseEndsWithItsButtonsShownInOrder) {
  struct Case {
    bool isActive, force;
    float watchAd, free, noThanks;           // after 0.6 s
    float watchAdEnd, freeEnd, noThanksEnd;  // after 3.5 s
  };
  // Rows hold the two arguments, then the scales of watch-ad, free and no-thanks at 0.6 s and at
  // 3.5 s. With force the free and watch-ad objects are already final at 0.6 s; without it one
  // group shrinks first and the other follows. A 0.5F in the first group is not an exact
  // expectation but marks an object that may still be between its end values.
  const Case cases[] = {
      {true, true, 0, 1, 0, 0, 1, 0},
      {false, true, 1, 0, 0, 1, 0, 1},
      {true, false, 0, 0.5F, 0, 0, 1, 0},  // the free object still growing
      {false, false, 0.5F, 0, 0.5F, 1, 0, 1},  // no-thanks untouched until 2.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "isActive " << c.isActive << " force " << c.force);
    // Starting each case at half size means that an expected 0 or 1 can only come from the reveal
    // itself, not from what the previous case left behind.
    for (platform::GameObject* object : {watchAd, noThanks, free}) object->GetTransform().SetLocalScale(glm::vec3(0.5F));
    helper.SetActiveFreeObject(*watchAd, *noThanks, *free, c.isActive, c.force);
    Seconds(0.6);
    for (auto [object, expected] : {std::pair{watchAd, c.watchAd}, {free, c.free}, {noThanks, c.noThanks}}) {
      // For the marked entries only a range is checked. The upper bound lies above 1 so that a
      // growth which overshoots its end value still passes. Comparing floats exactly is fine
      // because the table holds the same literal.
      if (expected == 0.5F) {
        EXPECT_GT(Scale(object), 0.0F) << object->Name();
        EXPECT_LT(Scale(object), 1.2F) << object->Name();
      } else {
        EXPECT_NEAR(Scale(object), expected, 1e-4) << object->Name();
      }
    }
    // Together with the 0.6 s above this makes 3.5 s, which is past the 2.5 s at which no-thanks
    // begins to appear.
    Seconds(2.9);
    EXPECT_NEAR(Scale(watchAd), c.watchAdEnd, 1e-4);
    EXPECT_NEAR(Scale(free), c.freeEnd, 1e-4);
    EXPECT_NEAR(Scale(noThanks), c.noThanksEnd, 1e-4);
  }
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(RewardRevealTest, NewerRevealTakesOverAndTheOlderOneEndsQuietly) {
  for (platform::GameObject* object : {watchAd, noThanks, free}) object->GetTransform().SetLocalScale(glm::vec3(1));
  helper.SetActiveFreeObject(*watchAd, *noThanks, *free, false, false);  // free out, then watch-ad, no-thanks
  // Short enough that the free object is still shrinking and the watch-ad and no-thanks steps of
  // the first reveal are still to come.
  Seconds(0.2);
  helper.SetActiveFreeObject(*watchAd, *noThanks, *free, true, true);  // at once: only the free object
  // Longer than the first reveal's whole sequence, so any step of it that had survived would have
  // shown watch-ad or no-thanks again by now.
  Seconds(4);
  EXPECT_EQ(Scale(watchAd), 0.0F) << "the first reveal's watch-ad tween never came";
  EXPECT_EQ(Scale(noThanks), 0.0F) << "nor its no-thanks tween";
  EXPECT_EQ(Scale(free), 1.0F) << "its shrinking was killed";
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// [SECTION] Collider fit and camera widening

TEST_F(UiEffectsTest, BoxColliderFollowsItsRect) {
  platform::RectTransform& rect = Rect("Box", {120, 40});
  auto& collider = rect.GetGameObject().AddComponent<platform::BoxCollider2D>();
  auto& fit = rect.GetGameObject().AddComponent<HalvaneAutoSizeBox2DColliderWithRectTransform>();
  engine.loop.Step(kFrame);
  EXPECT_EQ(collider.Size(), glm::vec2(120, 40));
  rect.SetSizeDelta({60, 30});
  engine.loop.Step(kFrame);
  EXPECT_EQ(collider.Size(), glm::vec2(120, 40)) << "fitted once when not asked to follow";
  // The same rect change that was ignored a frame earlier is picked up once the flag is set, with
  // no further change of the rect needed.
  fit.autoSizeOnUpdate = true;
  engine.loop.Step(kFrame);
  EXPECT_EQ(collider.Size(), glm::vec2(60, 30));
}

TEST_F(UiEffectsTest, CameraIsWidenedOnlyOnScreensNarrowerThanNineBySixteen) {
  struct Case {
    int width, height;
    float size;
  };
  // The size grows by the ratio of 9:16 to the screen's aspect: 5 x (1080 / 1920) / (1080 / 2340)
  // = 5 x 2340 / 1920 = 6.09375. At exactly 9:16, or wider, it stays at 5.
  const Case cases[] = {{1080, 2340, 6.09375F}, {1080, 1920, 5.0F}, {1920, 1080, 5.0F}};
  for (const Case& c : cases) {
    platform::Device::SetScreenSize(c.width, c.height);
    platform::GameObject& object = platform::GameObject::Create("Camera");
    // The camera must have its projection and size before ResponsiveCamera wakes, since the size
    // is expected to be adapted as soon as the object is activated, without a frame in between.
    object.SetActive(false);
    auto& camera = object.AddComponent<platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    object.AddComponent<ResponsiveCamera>();
    object.SetActive(true);
    EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-3) << c.width << " x " << c.height;
    platform::Destroy(object);
    // Lets the destruction take effect before the next case builds its own camera.
    engine.loop.Step(kFrame);
  }
}

TEST_F(UiEffectsTest, EdgeColliderOutlinesTheScreenAndFollowsAResize) {
  platform::Device::SetScreenSize(1080, 1920);
  platform::GameObject& object = platform::GameObject::Create("Camera");
  object.SetActive(false);
  auto& camera = object.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  auto& edge = object.AddComponent<platform::EdgeCollider2D>();
  object.AddComponent<ResponsiveCamera>()._autoAddCameraEdgeCollider = true;
  object.SetActive(true);
  // Four corners plus the first one repeated to close the outline. Point 0 to point 1 runs along
  // the width, and point 2 is the corner opposite point 0.
  ASSERT_EQ(edge.Points().size(), 5U);
  EXPECT_EQ(edge.Points().front(), edge.Points().back()) << "closed outline";
  EXPECT_NEAR(edge.Points()[2].y - edge.Points()[0].y, 10.0F, 1e-3) << "twice the size from bottom to top";
  // The width follows from the height and the aspect: 10 x 1080 / 1920 = 5.625 units.
  EXPECT_NEAR(edge.Points()[1].x - edge.Points()[0].x, 10.0F * 1080 / 1920, 1e-3);

  platform::Device::SetScreenSize(1080, 2340);
  // One frame is enough for the component to notice the new screen size; it then recomputes both
  // the camera size and the border, which becomes 12.1875 units high.
  engine.loop.Step(kFrame);
  EXPECT_NEAR(camera.OrthographicSize(), 6.09375F, 1e-3);
  EXPECT_NEAR(edge.Points()[2].y - edge.Points()[0].y, 2 * 6.09375F, 1e-3) << "the border rebuilt";
}

TEST_F(UiEffectsTest, EdgeColliderWithoutTheComponentFails) {
  platform::GameObject& object = platform::GameObject::Create("Camera");
  object.SetActive(false);
  object.AddComponent<platform::Camera>();
  object.AddComponent<ResponsiveCamera>()._autoAddCameraEdgeCollider = true;
  object.SetActive(true);
  bool reported = false;
  // The failure during activation does not propagate out of SetActive but ends up in the log, so
  // the test searches the entries for its text.
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries())
    reported = reported || entry.text.find("needs a camera and an EdgeCollider2D") != std::string::npos;
  EXPECT_TRUE(reported) << "the failed border is reported";
  platform::LogConsole::Instance().Clear();
}

// [SECTION] Choice slider

class ChoiceSliderTest : public UiEffectsTest {
 protected:
  ChoiceSliderTest() {
    platform::RectTransform& rowRect = Rect("Row", {400, 50});
    row = &rowRect.GetGameObject().AddComponent<platform::HorizontalLayoutGroup>();
    slider = &Rect("Slider", {400, 20}).GetGameObject().AddComponent<platform::Slider>();
    // The choice object stays inactive, so no sweep moves the slider while a test sets its value
    // by hand. Only the sweep test activates it.
    platform::GameObject& object = platform::GameObject::Create("Choice");
    object.SetActive(false);
    choice = &object.AddComponent<HalvaneChoiceSlider>();
    choice->slider = slider;
    choice->layoutGroup = row;
  }
  platform::RectTransform& AddChoice(float width) {
    platform::RectTransform& child = Rect("Choice" + std::to_string(row->GetTransform().ChildCount()), {width, 50});
    child.SetParent(&row->GetTransform(), false);
    return child;
  }
  platform::HorizontalLayoutGroup* row = nullptr;
  platform::Slider* slider = nullptr;
  HalvaneChoiceSlider* choice = nullptr;
};

TEST_F(ChoiceSliderTest, HandlePositionPicksTheChoiceUnderIt) {
  row->SetSpacing(10);
  for (int i = 0; i < 4; ++i) AddChoice(100);
  // Five hundred units wide so that counting it would show: the total would become 950, and a
  // slider at 0.5 would then give a threshold of 470 and land on index 4 instead of 1.
  platform::RectTransform& ignored = AddChoice(500);
  ignored.GetGameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
  struct Case {
    float value;
    int choice;
  };
  // Total 4 x 110 = 440, threshold (440 - 10) x value; running sums 110, 220, 330, 440.
  for (const Case& c : {Case{0.0F, 0}, {0.25F, 0}, {0.26F, 1}, {0.5F, 1}, {0.52F, 2}, {0.8F, 3}, {1.0F, 3}}) {
    // The first choice whose running sum reaches the threshold wins. At 0.25 it is 430 x 0.25 =
    // 107.5, within 110, so choice 0; at 0.26 it is 111.8, so choice 1; at 0.52 it is 223.6, past
    // 220, so choice 2.
    slider->SetValue(c.value);
    EXPECT_EQ(choice->ChoiceIndex(), c.choice) << "slider at " << c.value;
  }
}

TEST_F(ChoiceSliderTest, RowOfZeroWidthReportsNoChoice) {
  AddChoice(0);
  AddChoice(0);
  // Any value works here: with a total of zero there is nothing under the handle, and -1 stands
  // for that instead of an index.
  slider->SetValue(0.5F);
  EXPECT_EQ(choice->GetCurrentChoiceIndex(), -1);
}

TEST_F(ChoiceSliderTest, SweepReportsEachChangeOnceAndStops) {
  for (int i = 0; i < 2; ++i) AddChoice(100);
  std::vector<int> reported;
  choice->OnChoiceChanged = [&](int index) { reported.push_back(index); };
  choice->speed = 1;
  choice->GetGameObject().SetActive(true);
  // At speed 1 the handle needs a second per pass, so it crosses between the two choices on the
  // way up at about 0.5 s and again on the way down at about 1.5 s. The leading 0 is the report
  // for the starting position.
  Seconds(1.8);  // 0 -> 1 -> 0.2
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 0}));
  choice->StopSlider();
  const float stopped = slider->Value();
  Seconds(0.5);
  // Exact equality is intended: a stopped slider must not move at all, not merely slowly.
  EXPECT_EQ(slider->Value(), stopped);
  choice->RestartSlider();
  Seconds(0.1);
  // 0.1 s at speed 1 gives 0.1; the tolerance allows for about one frame of 0.0167.
  EXPECT_NEAR(slider->Value(), 0.1F, 0.02F) << "restarted from the start of the sweep";
}

}  // namespace
}  // namespace halvane
