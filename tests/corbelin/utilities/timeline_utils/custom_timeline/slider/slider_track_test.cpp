#include "corbelin/utilities/timeline_utils/custom_timeline/slider/slider_track.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../timeline_test_fixture.h"

namespace corbelin {
namespace {

TEST(SliderTrackTest, MovesTheSliderThroughItsNotifyingSetter) {
  testing::TimelineTestFixture f;
  auto& track = f.AddTrack<SliderTrack>("progress");
  auto& clip = testing::TimelineTestFixture::AddClip<SliderClip>(track, "fill", 1, 2);
  clip.templateBehaviour.SetStartValue(0.2F);
  clip.templateBehaviour.SetEndValue(0.8F);
  auto& slider = platform::GameObject::Create("slider").AddComponent<platform::Slider>();
  std::vector<float> changes;
  platform::Subscription sub = slider.OnValueChanged().Subscribe([&](const float& v) { changes.push_back(v); });
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetGenericBinding(&track, &slider);

  director.SetTime(2);  // half way, no half-frame term for sliders
  director.Evaluate();
  EXPECT_FLOAT_EQ(slider.Value(), 0.5F);
  ASSERT_EQ(changes.size(), 1u);

  // Custom with curve 1 holds the end value for the whole clip.
  clip.templateBehaviour.curveType = TimelineCurve::Custom;
  clip.templateBehaviour.SetCurve(1);
  director.RebuildGraph();
  for (double t : {1.0, 1.5, 2.9}) {
    director.SetTime(t);
    director.Evaluate();
    EXPECT_FLOAT_EQ(slider.Value(), 0.8F) << t;
  }
  EXPECT_EQ(changes.size(), 2u) << "setting the value it has reports nothing";

  // A destroyed slider is left alone.
  platform::DestroyImmediate(slider.GetGameObject());
  director.SetTime(1.2);
  director.Evaluate();
  EXPECT_EQ(f.Unhandled(), 0u);
}

}  // namespace
}  // namespace corbelin
