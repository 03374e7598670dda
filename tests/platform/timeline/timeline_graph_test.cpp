/*
 * Checks the playable graph a director builds from its asset: when it is built and let go, which
 * clips are active at a given time, and in what order callbacks arrive. A test fills the fixture's
 * asset, makes a director, moves it by frames or by SetTime and Evaluate, and compares what was
 * recorded. Play, or Evaluate on a stopped director, builds the graph; Stop or the end of playback
 * drops it. Take also empties the log, so a comparison covers just the steps since the last Take.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/timeline/playable_director.h"
#include "timeline_fixture.h"

namespace platform {
namespace {

using testing::TimelineFixture;
using testing::TimelineLog;

struct TimelineGraphTest : ::testing::Test {
  TimelineFixture f;
};

TEST_F(TimelineGraphTest, PlayBuildsEachMixerBeforeItsClipsAndLeavesMutedTracksOut) {
  auto& a = f.Track("A");
  a.Clip("a1", 0, 0.5);
  a.Clip("a2", 0.5, 0.5);
  auto& muted = f.Track("M");
  muted.Clip("m1", 0, 1);
  muted.muted = true;
  auto& group = f.asset->AddTrack(std::make_shared<GroupTrack>("G"));
  group.AddTrack(std::make_shared<testing::RecordingTrack>(&f.log, "B")).Clip("b1", 0, 1);
  auto& mutedGroup = f.asset->AddTrack(std::make_shared<GroupTrack>("H"));
  mutedGroup.AddTrack(std::make_shared<testing::RecordingTrack>(&f.log, "C")).Clip("c1", 0, 1);
  mutedGroup.muted = true;

  PlayableDirector& director = f.MakeDirector();
  EXPECT_EQ(director.Graph(), nullptr);
  director.Play();
  ASSERT_NE(director.Graph(), nullptr);
  EXPECT_EQ(director.Graph()->GetResolver(), &director);
  // Tracks come in asset order, each with its mixer first and then its clips. M is muted itself,
  // and C is left out because the group H around it is muted.
  EXPECT_EQ(f.Take(), (TimelineLog{"A.mixer(2)", "A-mixer.create", "a1.create", "a2.create", "B.mixer(1)",
                                   "B-mixer.create", "b1.create"}));

  // Output tracks keep asset order and include the muted ones.
  std::vector<std::string> names;
  for (const PlayableBinding& binding : f.asset->Outputs()) names.push_back(binding.streamName);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "M", "B", "C"}));
  // The root tracks are A, M, G and H. B and C sit inside groups, so they count as outputs but not
  // as roots, while the groups have no output of their own.
  EXPECT_EQ(f.asset->GetRootTracks().size(), 4u);
}

TEST_F(TimelineGraphTest, ClipsPlayWhileThePlayheadIsInsideThemWithTheTrackBinding) {
  auto& track = f.Track("A");
  track.Clip("early", 0, 0.25);
  track.Clip("late", 0.5, 0.25);
  PlayableDirector& director = f.MakeDirector();
  GameObject& target = GameObject::Create("target");
  director.SetGenericBinding(&track, &target);
  director.Play();
  f.Take();

  f.Frames(1);  // 0.125
  // Within a frame the clip is called before the mixer it feeds. The clip's times are local to its
  // start, the mixer's are the director's.
  EXPECT_EQ(f.Take(), (TimelineLog{"early.play@0.125/0.125", "early.frame@0.125:target", "A-mixer.play@0.125/0.125",
                                   "A-mixer.frame@0.125:target"}));
  EXPECT_EQ(director.Graph() != nullptr, true);
  f.Frames(1);  // 0.25: the end of "early" is outside it
  EXPECT_EQ(f.Take(), (TimelineLog{"early.pause", "A-mixer.frame@0.25:target"}));
  f.Frames(2);  // 0.5: "late" starts
  EXPECT_EQ(f.Take(), (TimelineLog{"A-mixer.frame@0.375:target", "late.play@0/0.125", "late.frame@0:target",
                                   "A-mixer.frame@0.5:target"}));
}

TEST_F(TimelineGraphTest, MixerInputsWeighOneInsideTheirClipAndZeroOutside) {
  struct Weights : PlayableBehaviour {
    std::vector<std::string>* out;
    explicit Weights(std::vector<std::string>* o) : out(o) {}
    void ProcessFrame(Playable mixer, const FrameData&, Object*) override {
      std::string line;
      for (int i = 0; i < mixer.GetInputCount(); ++i) {
        line += fmt::format("{}{}", i ? "," : "", mixer.GetInputWeight(i));
      }
      out->push_back(line);
    }
  };
  struct WeightsTrack : testing::RecordingTrack {
    std::vector<std::string>* out;
    WeightsTrack(TimelineLog* log, std::vector<std::string>* o) : RecordingTrack(log, "W"), out(o) {}
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject&, int inputCount) override {
      return ScriptPlayable<Weights>::Create(graph, Weights(out), inputCount);
    }
  };
  std::vector<std::string> weights;
  auto& track = f.asset->AddTrack(std::make_shared<WeightsTrack>(&f.log, &weights));
  track.Clip("first", 0, 0.25);
  track.Clip("second", 0.25, 0.5);
  PlayableDirector& director = f.MakeDirector();
  for (double t : {0.0, 0.125, 0.25, 0.5, 0.75, 1.0}) {
    director.SetTime(t);
    director.Evaluate();
  }
  // first covers 0 up to 0.25 and second 0.25 up to 0.75. At 0.25 the weight moves straight from
  // one to the other, and at 0.75 second has ended, so both are 0 from there on.
  EXPECT_EQ(weights, (std::vector<std::string>{"1,0", "1,0", "0,1", "0,1", "0,0", "0,0"}));
}

TEST_F(TimelineGraphTest, ALastClipEndingAtTheTimelineEndIsActiveOnTheLastEvaluation) {
  auto& track = f.Track("A");
  // A clip's end is otherwise outside it, but this one falls on the timeline's end at 1.0, reached
  // by frame 8. The clip is still processed there, at local time 1.0 - 0.75 = 0.25.
  track.Clip("tail", 0.75, 0.25);
  PlayableDirector& director = f.MakeDirector();
  director.Play();
  f.Frames(8);
  const TimelineLog log = f.Take();
  ASSERT_GE(log.size(), 4u);
  // The frame at 1.0 still processes the clip, then the stop pauses it.
  EXPECT_EQ(TimelineLog(log.end() - 4, log.end()),
            (TimelineLog{"tail.frame@0.25", "A-mixer.frame@1", "tail.pause", "A-mixer.pause"}));
  EXPECT_EQ(director.Graph(), nullptr) << "the end of playback lets the graph go";
}

TEST_F(TimelineGraphTest, PauseResumeAndStop) {
  auto& track = f.Track("A");
  track.Clip("clip", 0, 1);
  PlayableDirector& director = f.MakeDirector();
  int stops = 0;
  Subscription sub = director.Stopped().Subscribe([&](PlayableDirector* const&) { ++stops; });
  director.Play();
  f.Frames(1);
  f.Take();

  director.Pause();
  EXPECT_EQ(f.Take(), (TimelineLog{"clip.pause", "A-mixer.pause"}));
  f.Frames(2);
  EXPECT_TRUE(f.Take().empty()) << "a paused director evaluates nothing";

  director.Resume();
  f.Frames(1);
  // The two paused frames added nothing, so playback goes on from 0.125 to 0.25. Both behaviours
  // get a new play call, matching the pause they got before.
  EXPECT_EQ(f.Take(), (TimelineLog{"clip.play@0.25/0.125", "clip.frame@0.25", "A-mixer.play@0.25/0.125",
                                   "A-mixer.frame@0.25"}));
  director.Stop();
  EXPECT_EQ(f.Take(), (TimelineLog{"clip.pause", "A-mixer.pause"}));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director.Graph(), nullptr);

  // The next play builds a new graph.
  director.Play();
  EXPECT_EQ(f.Take(), (TimelineLog{"A.mixer(1)", "A-mixer.create", "clip.create"}));
}

TEST_F(TimelineGraphTest, EvaluateIsASeekWithNoTimePassing) {
  auto& track = f.Track("A");
  track.Clip("clip", 0.5, 0.5);
  PlayableDirector& director = f.MakeDirector();
  director.SetTime(0.75);
  director.Evaluate();  // builds the graph of a stopped director
  // The delta is 0 in both play calls. The clip reads 0.75 - 0.5 = 0.25 and the mixer the
  // director's 0.75.
  EXPECT_EQ(f.Take(), (TimelineLog{"A.mixer(1)", "A-mixer.create", "clip.create", "clip.play@0.25/0",
                                   "clip.frame@0.25", "A-mixer.play@0.75/0", "A-mixer.frame@0.75"}));
  director.SetTime(0.25);
  director.Evaluate();
  // The same graph is used again, so there are no create lines, and the mixer, which was already
  // playing, gets a frame without another play call.
  EXPECT_EQ(f.Take(), (TimelineLog{"clip.pause", "A-mixer.frame@0.25"}));

  // Stop lets the graph of a stopped director go, without a report.
  int stops = 0;
  Subscription sub = director.Stopped().Subscribe([&](PlayableDirector* const&) { ++stops; });
  director.Stop();
  EXPECT_EQ(director.Graph(), nullptr);
  EXPECT_EQ(stops, 0);
}

TEST_F(TimelineGraphTest, FrameIdsCountTheEvaluationsOfOneGraph) {
  struct Ids : PlayableBehaviour {
    std::vector<std::uint64_t>* ids;
    explicit Ids(std::vector<std::uint64_t>* out) : ids(out) {}
    void ProcessFrame(Playable, const FrameData& info, Object*) override { ids->push_back(info.frameId); }
  };
  struct IdsTrack : TrackAsset {
    std::vector<std::uint64_t>* ids;
    explicit IdsTrack(std::vector<std::uint64_t>* out) : ids(out) {}
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject&, int inputCount) override {
      return ScriptPlayable<Ids>::Create(graph, Ids(ids), inputCount);
    }
  };
  std::vector<std::uint64_t> ids;
  f.asset->AddTrack(std::make_shared<IdsTrack>(&ids));
  PlayableDirector& director = f.MakeDirector();
  director.Evaluate();
  director.Play();
  f.Frames(2);
  director.Stop();
  director.Play();
  f.Frames(1);
  // Evaluate is frame 0, and Play keeps the graph it built, so the two steps are 1 and 2. Stop
  // drops that graph, and the new one counts from 0 again.
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 1, 2, 0}));
}

TEST_F(TimelineGraphTest, CallbacksMayStopOrSeekTheDirector) {
  auto& track = f.Track("A");
  auto& clip = track.Clip("looper", 0.5, 0.5);
  PlayableDirector& director = f.MakeDirector();
  int jumps = 0;
  // Each time the playhead reaches 0.75 it jumps back to 0.5: a loop.
  clip.behaviour.onFrame = [&](Playable playable) {
    // Local time 0.25 is director time 0.75. The cap on jumps lets the playhead get past this
    // point in the end.
    if (playable.GetTime() >= 0.25 && jumps < 3) {
      ++jumps;
      playable.GetGraph().GetResolver()->SetTime(0.5);
    }
  };
  director.Play();
  // The playhead first reaches 0.75 on frame 6 and, two frames after each jump, again on frames 8
  // and 10. Frame 12 reaches it with all three jumps used, leaving two frames to the end at 1.0.
  f.Frames(12);
  EXPECT_EQ(jumps, 3);
  EXPECT_TRUE(director.IsPlaying());
  f.Frames(2);
  EXPECT_FALSE(director.IsPlaying()) << "after the last jump it plays to the end";

  // A behaviour that stops the director in ProcessFrame ends the evaluation there.
  f.Take();
  clip.behaviour.onFrame = [&](Playable playable) { playable.GetGraph().GetResolver()->Stop(); };
  director.SetTime(0.5);
  director.Play();
  f.Frames(1);
  const TimelineLog log = f.Take();
  ASSERT_FALSE(log.empty());
  // The mixer would come after its clip, but the stop ends the evaluation first. The mixer has not
  // started playing in this graph, so it gets no pause line either.
  EXPECT_EQ(log.back(), "looper.pause");
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(director.Graph(), nullptr);
}

TEST_F(TimelineGraphTest, AFailingBehaviourIsReportedAndTheOthersRun) {
  auto& track = f.Track("A");
  auto& bad = track.Clip("bad", 0, 1);
  track.Clip("good", 0, 1);
  bad.behaviour.onFrame = [](Playable) { throw std::runtime_error("clip failed"); };
  PlayableDirector& director = f.MakeDirector();
  director.Play();
  f.Frames(1);
  const TimelineLog log = f.Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "good.frame@0.125"), log.end());
  // The mixer is called after its clips, so its line shows that the evaluation went on past the
  // throw.
  EXPECT_NE(std::find(log.begin(), log.end(), "A-mixer.frame@0.125"), log.end());
  ASSERT_EQ(LogConsole::Instance().Unhandled().size(), 1u);
  EXPECT_NE(LogConsole::Instance().Unhandled()[0].find("clip failed"), std::string::npos);
}

TEST_F(TimelineGraphTest, BindingsTestAbsentOnceTheirObjectIsDestroyedAndCopiesKeepThem) {
  auto& track = f.Track("A");
  PlayableDirector& director = f.MakeDirector();
  GameObject& target = GameObject::Create("target");
  director.SetGenericBinding(&track, &target);
  EXPECT_EQ(director.GetGenericBinding(&track), &target);
  GameObject& copy = Instantiate(director.GetGameObject());
  // The target lies outside the copied object, so the copy's binding points at the same target
  // rather than at a copy of it.
  EXPECT_EQ(copy.GetComponent<PlayableDirector>()->GetGenericBinding(&track), &target);
  DestroyImmediate(target);
  // The track is still a valid key after its target is destroyed; the lookup gives null instead of
  // a stale pointer.
  EXPECT_EQ(director.GetGenericBinding(&track), nullptr);
  director.ClearGenericBinding(&track);
  EXPECT_EQ(director.GetGenericBinding(&track), nullptr);
}

}  // namespace
}  // namespace platform
