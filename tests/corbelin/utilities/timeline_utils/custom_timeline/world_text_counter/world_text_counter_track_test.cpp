#include "corbelin/utilities/timeline_utils/custom_timeline/world_text_counter/world_text_counter_track.h"

#include <gtest/gtest.h>

#include "../../timeline_test_fixture.h"
#include "platform/scene/world_text.h"

namespace corbelin {
namespace {

TEST(WorldTextCounterTrackTest, RoundsToWholeNumbersHalvesToEven) {
  testing::TimelineTestFixture f;
  auto& track = f.AddTrack<WorldTextCounterTrack>("score");
  auto& clip = testing::TimelineTestFixture::AddClip<WorldTextCounterClip>(track, "count", 0, 4);
  clip.templateBehaviour.startValue = 0;
  clip.templateBehaviour.endValue = 5;
  clip.templateBehaviour.curveType = TimelineCurve::Custom;
  clip.templateBehaviour.format = "x{0}";
  auto& label = platform::GameObject::Create("label").AddComponent<platform::WorldText>();
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetGenericBinding(&track, &label);

  struct Case {
    float curve;
    const char* text;
  };
  for (const Case& c : {Case{0.5F, "x2"}, Case{0.7F, "x4"}, Case{0.1F, "x0"}, Case{1.0F, "x5"}}) {
    clip.templateBehaviour.curve = c.curve;
    director.RebuildGraph();  // the template reaches the behaviours made afterwards
    director.SetTime(1);
    director.Evaluate();
    EXPECT_EQ(label.GetText(), c.text) << c.curve;
  }

  // Linear: (local time + half a frame) / duration.
  clip.templateBehaviour.curveType = TimelineCurve::Linear;
  director.Stop();
  director.SetTime(0);
  director.Play();
  f.Frames(8, 0.25);  // 2 s in: (2 + 0.125) / 4 * 5 = 2.656
  EXPECT_EQ(label.GetText(), "x3");
}

}  // namespace
}  // namespace corbelin
