#include "corbelin/utilities/timeline_utils/custom_timeline/time_machine/time_machine_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../timeline_test_fixture.h"

namespace corbelin {
namespace {

using Action = TimeMachineBehaviour::TimeMachineAction;
using Condition = TimeMachineBehaviour::Condition;

struct TimeMachineTrackTest : ::testing::Test {
  testing::TimelineTestFixture f;
  TimeMachineTrack& track = f.AddTrack<TimeMachineTrack>("machine");

  TimeMachineClip& Clip(double start, Action action) {
    auto& clip = testing::TimelineTestFixture::AddClip<TimeMachineClip>(track, "clip", start, 1);
    clip.action = action;
    return clip;
  }
};

TEST_F(TimeMachineTrackTest, BuildingTheGraphLabelsTheClipsAndKeepsTheFirstMarkerOfALabel) {
  Clip(1, Action::Marker).markerLabel = "a";
  Clip(5, Action::Marker).markerLabel = "a";
  Clip(6, Action::JumpToTime).timeToJumpTo = 2.5F;
  Clip(7, Action::JumpToMarker).markerToJumpTo = "a";
  Clip(8, Action::Pause);
  platform::PlayableDirector& director = f.MakeDirector();
  director.RebuildGraph();
  std::vector<std::string> names;
  for (const auto& clip : track.clips) names.push_back(clip.displayName);
  EXPECT_EQ(names, (std::vector<std::string>{"\u25CF a", "\u25CF a", "\u21A9 2.5", "\u21A9\uFE0E  a", "||"}));
}

TEST_F(TimeMachineTrackTest, AJumpBackOverItsClipLoopsUntilTheConditionIsNever) {
  auto& jump = Clip(8, Action::JumpToTime);
  jump.timeToJumpTo = 2;
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetTime(7);
  director.Play();
  double lowest = 10;
  double highest = 0;
  for (int i = 0; i < 80; ++i) {  // 20 s of playback
    f.Frames(1, 0.25);
    lowest = std::min(lowest, director.Time());
    highest = std::max(highest, director.Time());
  }
  EXPECT_TRUE(director.IsPlaying());
  EXPECT_EQ(highest, 7.75) << "the jump happens on the frame the playhead enters the clip";
  EXPECT_EQ(lowest, 2.0);

  jump.condition = Condition::Never;
  director.Stop();
  director.SetTime(7);
  director.Play();
  f.Frames(8, 0.25);
  EXPECT_EQ(director.Time(), 9.0);
}

TEST_F(TimeMachineTrackTest, JumpsToALabelledMarkerAndAMissingLabelIsLoggedWithoutMoving) {
  Clip(3, Action::Marker).markerLabel = "loop";
  auto& jump = Clip(6, Action::JumpToMarker);
  jump.markerToJumpTo = "loop";
  platform::PlayableDirector& director = f.MakeDirector();
  director.SetTime(5.75);
  director.Play();
  f.Frames(1, 0.25);
  EXPECT_EQ(director.Time(), 3.0);

  jump.markerToJumpTo = "nowhere";
  director.Stop();
  director.SetTime(5.75);
  director.Play();
  f.Frames(1, 0.25);
  EXPECT_EQ(director.Time(), 6.0);
  EXPECT_EQ(f.Unhandled(), 1u);
}

TEST_F(TimeMachineTrackTest, APauseClipOnlyMarksItselfAndAClipOfAnotherKindFailsTheTrack) {
  Clip(1, Action::Pause);
  platform::PlayableDirector& director = f.MakeDirector();
  director.Play();
  f.Frames(8, 0.25);
  EXPECT_EQ(director.Time(), 2.0) << "playback goes on through a pause clip";

  struct Other : platform::PlayableAsset {
    platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject&) override {
      return graph.CreatePlayable(nullptr);
    }
  };
  track.AddClip("stranger", 4, 1, std::make_shared<Other>());
  director.RebuildGraph();
  EXPECT_EQ(f.Unhandled(), 1u);
}

}  // namespace
}  // namespace corbelin
