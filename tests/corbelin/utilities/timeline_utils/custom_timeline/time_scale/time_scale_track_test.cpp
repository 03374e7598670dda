#include "corbelin/utilities/timeline_utils/custom_timeline/time_scale/time_scale_track.h"

#include <gtest/gtest.h>

#include "../../timeline_test_fixture.h"

namespace corbelin {
namespace {

TEST(TimeScaleTrackTest, SetsTheGlobalScaleWhileItsClipPlaysAndOneAfterwards) {
  testing::TimelineTestFixture f;
  f.asset->duration = 4;
  auto& track = f.AddTrack<TimeScaleTrack>("slow");
  testing::TimelineTestFixture::AddClip<TimeScaleClip>(track, "slow", 1, 1).templateBehaviour.timeScale = 0.5F;
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetTimeUpdateMode(platform::DirectorUpdateMode::UnscaledGameTime);
  f.loop.SetTimeScale(2);
  director.Play();
  f.Frames(4, 0.25);  // 1.0: the clip starts
  EXPECT_EQ(f.loop.Time().timeScale, 0.5);
  f.Frames(4, 0.25);  // 2.0: the clip has ended
  EXPECT_EQ(f.loop.Time().timeScale, 1.0) << "back to 1, not to the 2 set before";

  // Pausing inside the clip puts the scale back too.
  director.SetTime(1.5);
  f.Frames(1, 0.25);
  EXPECT_EQ(f.loop.Time().timeScale, 0.5);
  director.Pause();
  EXPECT_EQ(f.loop.Time().timeScale, 1.0);
  director.Resume();
  f.Frames(1, 0.125);
  EXPECT_EQ(f.loop.Time().timeScale, 0.5);
  director.Stop();
  EXPECT_EQ(f.loop.Time().timeScale, 1.0);
}

}  // namespace
}  // namespace corbelin
