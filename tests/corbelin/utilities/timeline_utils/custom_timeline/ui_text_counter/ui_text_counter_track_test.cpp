#include "corbelin/utilities/timeline_utils/custom_timeline/ui_text_counter/ui_text_counter_track.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../timeline_test_fixture.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

struct UITextCounterTrackTest : ::testing::Test {
  testing::TimelineTestFixture f;
  UITextCounterTrack& track = f.AddTrack<UITextCounterTrack>("coins");
  platform::Text& label = platform::GameObject::Create("label").AddComponent<platform::Text>();

  UITextCounterClip& Counter(double start, double duration, float from, float to) {
    auto& clip = testing::TimelineTestFixture::AddClip<UITextCounterClip>(track, "count", start, duration);
    clip.templateBehaviour.startValue = from;
    clip.templateBehaviour.endValue = to;
    clip.templateBehaviour.format = "{0}";
    return clip;
  }
};

TEST_F(UITextCounterTrackTest, CountsOverTheClipShowingTheMiddleOfEachFrame) {
  f.asset->duration = 2;
  auto& clip = Counter(0, 2, 0, 100);
  std::vector<float> updates;
  clip.templateBehaviour.onUpdate.AddListener([&](float v) { updates.push_back(v); });
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetGenericBinding(&track, &label);
  director.Play();
  f.Frames(60, 1.0 / 60);
  // (1 s + half a frame) / 2 s of the way: 50.41666 rounded to 3 decimals.
  EXPECT_EQ(label.GetText(), "50.417");
  ASSERT_EQ(updates.size(), 60u);
  EXPECT_FLOAT_EQ(updates.back(), 50.417F);
  // The last frame passes the end value: the progress is not clamped.
  f.Frames(61, 1.0 / 60);  // sums of 1/60 land a hair short of 2 s after 120 frames
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_GT(updates.back(), 100.0F);
  EXPECT_EQ(label.GetText(), "100.417");
}

TEST_F(UITextCounterTrackTest, TheFormatAndTheCustomCurveShapeTheText) {
  auto& clip = Counter(0, 4, 10, 20);
  clip.templateBehaviour.curveType = TimelineCurve::Custom;
  clip.templateBehaviour.curve = 0.25F;
  clip.templateBehaviour.format = "+{0:0.0} coins";
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetGenericBinding(&track, &label);
  director.SetTime(1);
  director.Evaluate();
  EXPECT_EQ(label.GetText(), "+12.5 coins");
}

TEST_F(UITextCounterTrackTest, AnythingButALiveLabelIsLeftAloneAndAMissingFormatIsLogged) {
  auto& clip = Counter(0, 4, 0, 10);
  platform::PlayableDirector& director = f.MakeDirector();
  platform::GameObject& other = platform::GameObject::Create("other");
  for (platform::Object* bound : {static_cast<platform::Object*>(nullptr), static_cast<platform::Object*>(&other)}) {
    director.SetGenericBinding(&track, bound);
    director.SetTime(1);
    director.Evaluate();
    director.Stop();
  }
  EXPECT_EQ(label.GetText(), "");
  EXPECT_EQ(f.Unhandled(), 0u);

  clip.templateBehaviour.format.reset();
  director.SetGenericBinding(&track, &label);
  director.Evaluate();
  EXPECT_EQ(label.GetText(), "");
  EXPECT_EQ(f.Unhandled(), 1u);
}

}  // namespace
}  // namespace corbelin
