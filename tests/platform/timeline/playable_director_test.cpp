/*
 * Drives PlayableDirector through a stepped loop in frames of 0.125 s over a timeline of 0.5 s, so
 * playback from the start ends on the fourth frame. Make builds a director and records its Stopped
 * reports in stoppedAt; Run steps the loop, and the tests then compare time, state and report
 * counts. The frame length and the durations are exact in binary, which is why times are compared
 * with plain equality.
 */
#include "platform/timeline/playable_director.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

struct DirectorTest : ::testing::Test {
  UiFixture f;
  std::shared_ptr<const TimelineAsset> halfSecond =
      std::make_shared<TimelineAsset>(TimelineAsset{"intro", 0.5});
  std::vector<double> stoppedAt;  // the frame time of each Stopped report
  Subscription sub;

  // The object stays inactive while the component is set up, so the play-on-awake flag and the
  // subscription are both in place before activation can start playback. There is one sub per
  // test, so a second call assigns over the subscription of the director before it.
  PlayableDirector& Make(bool playOnAwake = false) {
    GameObject& object = GameObject::Create("director");
    object.SetActive(false);
    auto& director = object.AddComponent<PlayableDirector>(halfSecond);
    director.SetPlayOnAwake(playOnAwake);
    sub = director.Stopped().Subscribe([this](PlayableDirector* const&) {
      stoppedAt.push_back(f.loop.Time().unscaledTime);
    });
    object.SetActive(true);
    return director;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) f.Frame(0.125);
  }
};

TEST_F(DirectorTest, PlaysToTheEndAndReportsTheStopOnce) {
  PlayableDirector& director = Make();
  EXPECT_EQ(director.State(), PlayState::Stopped);
  director.Play();
  Run(3);
  EXPECT_EQ(director.Time(), 0.375);
  EXPECT_TRUE(stoppedAt.empty());
  Run(1);
  // The fourth frame brings the time from 0.375 to 0.5, the end. The report comes in that same
  // frame, and the director's time goes back to 0.
  EXPECT_EQ(stoppedAt, (std::vector<double>{0.5}));
  EXPECT_EQ(director.State(), PlayState::Stopped);
  EXPECT_EQ(director.Time(), 0.0);
  Run(4);
  EXPECT_EQ(stoppedAt.size(), 1u);
}

TEST_F(DirectorTest, StopPauseAndResume) {
  PlayableDirector& director = Make();
  director.Stop();  // not playing: nothing to report
  EXPECT_TRUE(stoppedAt.empty());

  director.Play();
  Run(1);
  director.Pause();
  Run(4);
  EXPECT_EQ(director.Time(), 0.125);
  EXPECT_EQ(director.State(), PlayState::Paused);
  director.Resume();
  Run(1);
  EXPECT_EQ(director.Time(), 0.25);
  director.Stop();
  EXPECT_EQ(stoppedAt.size(), 1u);
  EXPECT_EQ(director.Time(), 0.0);

  // Replaying from the stopped handler starts over.
  int plays = 0;
  // plays counts the stops seen here. Only the first one starts playback again, so four frames
  // leave a running director and four more end it for good.
  Subscription again = director.Stopped().Subscribe([&](PlayableDirector* const& d) {
    if (plays++ == 0) d->Play();
  });
  director.Play();
  Run(4);
  EXPECT_TRUE(director.IsPlaying());
  Run(4);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(plays, 2);
}

TEST_F(DirectorTest, UpdateModesAndWrapModes) {
  PlayableDirector& unscaled = Make();
  unscaled.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  PlayableDirector& scaled = Make();
  PlayableDirector& manual = Make();
  manual.SetTimeUpdateMode(DirectorUpdateMode::Manual);
  PlayableDirector& hold = Make();
  hold.SetExtrapolationMode(DirectorWrapMode::Hold);
  hold.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  PlayableDirector& looping = Make();
  looping.SetExtrapolationMode(DirectorWrapMode::Loop);
  looping.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  for (auto* d : {&unscaled, &scaled, &manual, &hold, &looping}) d->Play();

  f.loop.SetTimeScale(0);
  Run(5);
  // Five unscaled frames are 0.625 s. The default wrap ends at 0.5, Hold stays at 0.5 and keeps
  // playing, and Loop wraps to 0.625 - 0.5 = 0.125. The scaled director gets 0 s per frame and
  // stays at its start, still playing.
  EXPECT_FALSE(unscaled.IsPlaying());
  EXPECT_EQ(scaled.Time(), 0.0);
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_EQ(manual.Time(), 0.0);
  EXPECT_TRUE(hold.IsPlaying());
  EXPECT_EQ(hold.Time(), 0.5);
  EXPECT_EQ(looping.Time(), 0.125);
  // A manual director does not move with the loop, but setting its time to the end of the timeline
  // stops it at once, with no frame in between.
  manual.SetTime(0.5);
  EXPECT_FALSE(manual.IsPlaying());
}

TEST_F(DirectorTest, PlayOnAwakeAndNoAsset) {
  PlayableDirector& automatic = Make(true);
  EXPECT_TRUE(automatic.IsPlaying());

  GameObject& empty = GameObject::Create("empty");
  auto& none = empty.AddComponent<PlayableDirector>();
  none.Play();
  EXPECT_FALSE(none.IsPlaying());
  EXPECT_FALSE(none.HasAsset());
}

TEST_F(DirectorTest, SwitchingTheObjectOffOrDestroyingItStopsPlayback) {
  PlayableDirector& director = Make();
  director.Play();
  Run(1);
  director.GetGameObject().SetActive(false);
  EXPECT_EQ(stoppedAt.size(), 1u);

  director.GetGameObject().SetActive(true);
  director.Play();
  Destroy(director.GetGameObject());
  // The stop is checked only after a frame has let the Destroy above take effect. director must
  // not be used from here on.
  Run(1);
  EXPECT_EQ(stoppedAt.size(), 2u);
}

TEST_F(DirectorTest, PlayDuringAFrameCountsFromTheNextFrame) {
  PlayableDirector& director = Make();
  // Starts playback from inside a frame's Tick phase. That frame does not move the director, so it
  // reads 0 after the first Run and 0.125 after the second.
  auto starter = f.loop.Add(FramePhase::Tick, [&] {
    if (!director.IsPlaying() && stoppedAt.empty()) director.Play();
  });
  Run(1);
  EXPECT_EQ(director.Time(), 0.0);
  Run(1);
  EXPECT_EQ(director.Time(), 0.125);
}

// Finished tells a timeline that played through from one cut short: only
// the end of a non-looping playback reports it.
TEST_F(DirectorTest, FinishedOnlyWhenPlaybackReachesTheEnd) {
  struct Case {
    const char* name;
    DirectorWrapMode wrap;
    void (*interrupt)(PlayableDirector&);  // after one frame, or null
    int expected;
  };
  const Case cases[] = {
      {"plays through", DirectorWrapMode::None, nullptr, 1},
      {"stopped", DirectorWrapMode::None, [](PlayableDirector& d) { d.Stop(); }, 0},
      {"switched off", DirectorWrapMode::None, [](PlayableDirector& d) { d.GetGameObject().SetActive(false); }, 0},
      {"destroyed", DirectorWrapMode::None, [](PlayableDirector& d) { Destroy(d.GetGameObject()); }, 0},
      {"new asset", DirectorWrapMode::None,
       [](PlayableDirector& d) { d.SetPlayableAsset(std::make_shared<TimelineAsset>(TimelineAsset{"x", 9})); }, 0},
      {"loops", DirectorWrapMode::Loop, nullptr, 0},
      {"holds", DirectorWrapMode::Hold, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayableDirector& director = Make();
    director.SetExtrapolationMode(c.wrap);
    int finished = 0;
    Subscription done = director.Finished().Subscribe([&](PlayableDirector* const&) { ++finished; });
    director.Play();
    Run(1);
    if (c.interrupt) c.interrupt(director);
    // One frame plus these eight make 1.125 s, enough to pass the end of a 0.5 s timeline twice,
    // so the loop and hold cases do reach the end and still report nothing. In the destroyed case
    // director no longer refers to a live object, and only the counter is read.
    Run(8);
    EXPECT_EQ(finished, c.expected);
  }
}

// A Stopped subscriber that plays the timeline again makes it no finish.
TEST_F(DirectorTest, NoFinishWhenAStoppedSubscriberPlaysAgain) {
  PlayableDirector& director = Make();
  int finished = 0;
  Subscription done = director.Finished().Subscribe([&](PlayableDirector* const&) { ++finished; });
  bool replayed = false;
  Subscription again = director.Stopped().Subscribe([&](PlayableDirector* const& d) {
    if (!replayed) {
      replayed = true;
      d->Play();
    }
  });
  director.Play();
  Run(4);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(director.IsPlaying());
  Run(4);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace platform
