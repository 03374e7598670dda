/*
 * Checks how playback notifies markers: which ones a step passes, in what order, and who hears
 * them. Markers go into the asset or onto a track, receivers sit on the director's object or on a
 * bound target, and a playing frame reports the markers between the old time and the new one. A
 * recorded line holds the director's time at the notification, not the marker's own, so it shows
 * how far the whole step went.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/timeline/marker.h"
#include "platform/timeline/playable_director.h"
#include "timeline_fixture.h"

namespace platform {
namespace {

using testing::TimelineFixture;
using testing::TimelineLog;

struct TimelineMarkerTest : ::testing::Test {
  TimelineFixture f;
  // Timeline markers at 0, 0.25, 0.5 and at the end.
  void MarkersAtQuarters() {
    for (double t : {0.0, 0.25, 0.5, 1.0}) f.asset->markers.push_back(TimelineFixture::MarkerAt(t, fmt::format("m{}", t)));
  }
};

TEST_F(TimelineMarkerTest, PlaybackNotifiesEachMarkerOnceAsItPassesIt) {
  MarkersAtQuarters();
  PlayableDirector& director = f.MakeDirector();
  f.Receiver(director.GetGameObject(), "r");
  int stops = 0;
  Subscription sub = director.Stopped().Subscribe([&](PlayableDirector* const&) {
    ++stops;
    f.log.push_back("stopped");
  });
  director.Play();
  EXPECT_TRUE(f.log.empty()) << "nothing is notified before the first step";
  f.Frames(2);
  // The first step includes its start, so the marker at 0 is reported at 0.125. The one at 0.25 is
  // reported by the step that lands on it, and not again by the step that leaves it.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0@0.125", "r:m0.25@0.25"}));
  f.Frames(6);
  // The end marker is heard before the stop is reported, while the director's time still reads 1.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.5@0.5", "r:m1@1", "stopped"}));
  f.Frames(4);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(stops, 1);
}

TEST_F(TimelineMarkerTest, OneLongStepNotifiesEveryMarkerItJumpsOverInTimeOrder) {
  // Added out of order: notification follows time, not the list.
  for (double t : {0.5, 0.25, 0.375}) f.asset->markers.push_back(TimelineFixture::MarkerAt(t, fmt::format("m{}", t)));
  PlayableDirector& director = f.MakeDirector();
  f.Receiver(director.GetGameObject(), "r");
  director.Play();
  f.Frames(1, 0.125);
  f.Frames(1, 0.5);  // 0.125 -> 0.625 in one frame
  // All three read 0.625, since the director's time moves by the whole step before the first
  // notification goes out.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.25@0.625", "r:m0.375@0.625", "r:m0.5@0.625"}));
}

TEST_F(TimelineMarkerTest, TheGlobalTimeScaleDrivesGameTimePlayback) {
  MarkersAtQuarters();
  PlayableDirector& director = f.MakeDirector();
  f.Receiver(director.GetGameObject(), "r");
  director.Play();
  f.loop.SetTimeScale(2);
  f.Frames(1);  // 0.25 of timeline time
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0@0.25", "r:m0.25@0.25"}));
  f.loop.SetTimeScale(0);
  f.Frames(10);
  EXPECT_TRUE(f.log.empty());
  // A scale of 0 keeps the director playing with steps of 0 s, and the marker at 0.25, where the
  // playhead rests, is not reported again.
  EXPECT_EQ(director.Time(), 0.25);
  EXPECT_TRUE(director.IsPlaying());

  // Unscaled playback ignores the scale.
  director.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  f.Frames(2);
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.5@0.5"}));
}

TEST_F(TimelineMarkerTest, PausingHoldsNotificationsAndSeeksSkipTheMarkersBetween) {
  MarkersAtQuarters();
  f.asset->markers.push_back(TimelineFixture::MarkerAt(0.75, "m0.75"));
  PlayableDirector& director = f.MakeDirector();
  f.Receiver(director.GetGameObject(), "r");
  director.Play();
  f.Frames(1);
  f.Take();

  director.Pause();
  f.Frames(4);
  EXPECT_TRUE(f.log.empty());
  director.SetTime(0.5);  // over 0.25, onto 0.5
  director.Resume();
  f.Frames(1);
  // The step after a seek includes its starting time, like the first step of a play, so 0.5 to
  // 0.625 reports the marker at 0.5.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.5@0.625"})) << "a seek skips what it jumps over, not where it lands";

  // A seek back while playing passes the markers again.
  director.SetTime(0.125);
  f.Frames(1);
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.25@0.25"}));
  // Evaluate notifies nothing.
  director.SetTime(0.7);
  director.Evaluate();
  EXPECT_TRUE(f.log.empty());
}

TEST_F(TimelineMarkerTest, LoopingPassesTheMarkersEveryRoundUnlessTheyEmitOnce) {
  f.asset->markers.push_back(TimelineFixture::MarkerAt(0.25, "every"));
  auto once = TimelineFixture::MarkerAt(0.5, "once");
  once->emitOnce = true;
  f.asset->markers.push_back(once);
  PlayableDirector& director = f.MakeDirector();
  director.SetExtrapolationMode(DirectorWrapMode::Loop);
  f.Receiver(director.GetGameObject(), "r");
  director.Play();
  f.Frames(8 * 3);
  // 24 frames are three rounds of the 1 s timeline, and once is heard in the first round only.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:every@0.25", "r:once@0.5", "r:every@0.25", "r:every@0.25"}));

  // A step longer than the timeline goes round more than once.
  f.Frames(1, 2.0);
  // The step of 2 s passes 0.5 twice as well, but once has already been emitted in this playback.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:every@1", "r:every@1"})) << "0.25 and 1.25 are passed";

  // Stopping forgets the emit-once marks.
  director.Stop();
  director.Play();
  f.Frames(4);
  EXPECT_EQ(f.Take(), (TimelineLog{"r:every@0.25", "r:once@0.5"}));
}

TEST_F(TimelineMarkerTest, TrackMarkersGoToTheBoundObjectElseToTheDirectorsObject) {
  auto& bound = f.asset->AddTrack(std::make_shared<TrackAsset>("bound"));
  bound.AddMarker(TimelineFixture::MarkerAt(0.25, "to-target"));
  auto& unbound = f.asset->AddTrack(std::make_shared<TrackAsset>("unbound"));
  unbound.AddMarker(TimelineFixture::MarkerAt(0.25, "to-director"));
  auto& silent = f.asset->AddTrack(std::make_shared<TrackAsset>("silent"));
  silent.AddMarker(TimelineFixture::MarkerAt(0.25, "muted"));
  silent.muted = true;
  f.asset->markers.push_back(TimelineFixture::MarkerAt(0.25, "timeline"));

  PlayableDirector& director = f.MakeDirector();
  GameObject& target = GameObject::Create("target");
  director.SetGenericBinding(&bound, &target);
  f.Receiver(director.GetGameObject(), "director");
  f.Receiver(target, "target");
  auto& off = f.Receiver(target, "off");
  off.SetEnabled(false);
  director.Play();
  f.Frames(2);
  // With the markers all at 0.25, the order shows the timeline's own marker first and then the
  // tracks in asset order. The muted track sends nothing, and the disabled receiver off hears
  // nothing.
  EXPECT_EQ(f.Take(), (TimelineLog{"director:timeline@0.25", "target:to-target@0.25", "director:to-director@0.25"}));
}

TEST_F(TimelineMarkerTest, AReceiverThatStopsOrSeeksCutsTheStepShort) {
  MarkersAtQuarters();
  PlayableDirector& director = f.MakeDirector();
  auto& receiver = f.Receiver(director.GetGameObject(), "r");
  f.Receiver(director.GetGameObject(), "second");
  receiver.onNotify = [&](const INotification& n) {
    if (n.NotificationId() == "m0.25") director.Stop();
  };
  director.Play();
  f.Frames(1, 0.75);
  // The step covers 0 to 0.75. Both receivers hear m0; r then stops the director on m0.25, so
  // second misses that marker and m0.5 is not sent. The time in r's line is still 0.75 because the
  // recorder writes it before it calls the hook.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0@0.75", "second:m0@0.75", "r:m0.25@0.75"}));
  EXPECT_FALSE(director.IsPlaying());

  // A seek from a receiver: the rest of the step is dropped, playback goes on
  // from the new time.
  receiver.onNotify = [&](const INotification& n) {
    if (n.NotificationId() == "m0.5") director.SetTime(0.875);
  };
  director.SetTime(0.375);
  director.Play();
  f.Frames(1, 0.25);
  // 0.375 + 0.25 = 0.625 passes m0.5. After the seek second does not hear it, and the time stays
  // at 0.875 instead of going back to 0.625.
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m0.5@0.625"}));
  EXPECT_EQ(director.Time(), 0.875);
  f.Frames(1);
  EXPECT_EQ(f.Take(), (TimelineLog{"r:m1@1", "second:m1@1"}));
}

TEST_F(TimelineMarkerTest, AFailingReceiverIsReportedAndTheNextOneStillHearsIt) {
  f.asset->markers.push_back(TimelineFixture::MarkerAt(0.125, "m"));
  PlayableDirector& director = f.MakeDirector();
  // The recorder logs before it calls this hook, so the failing receiver still leaves its line in
  // the log.
  f.Receiver(director.GetGameObject(), "bad").onNotify = [](const INotification&) {
    throw std::runtime_error("receiver failed");
  };
  f.Receiver(director.GetGameObject(), "good");
  director.Play();
  f.Frames(1);
  EXPECT_EQ(f.Take(), (TimelineLog{"bad:m@0.125", "good:m@0.125"}));
  EXPECT_EQ(LogConsole::Instance().Unhandled().size(), 1u);
}

TEST_F(TimelineMarkerTest, SignalReceiversRunTheReactionsOfTheSignalThatArrives) {
  auto choice = std::make_shared<SignalAsset>(SignalAsset{"choice"});
  auto dialog = std::make_shared<SignalAsset>(SignalAsset{"dialog"});
  auto& track = f.asset->AddTrack(std::make_shared<TrackAsset>("signals"));
  track.AddMarker(std::make_shared<SignalEmitter>(0.25, dialog));
  track.AddMarker(std::make_shared<SignalEmitter>(0.5, choice));
  PlayableDirector& director = f.MakeDirector();
  // The track has no binding, so its signals go to the director's object, and the receiver has to
  // sit there.
  auto& receiver = director.GetGameObject().AddComponent<SignalReceiver>();
  std::vector<std::string> ran;
  receiver.AddReaction(dialog, [&] { ran.push_back("show dialog"); });
  receiver.AddReaction(choice, [&] { ran.push_back("open choice"); });
  receiver.AddReaction(choice, [&] { ran.push_back("slow down"); });
  EXPECT_EQ(receiver.CountReactions(*choice), 2);
  director.Play();
  f.Frames(4);
  // Reactions are matched by signal asset: dialog arrives at 0.25 and choice at 0.5, where its two
  // reactions run in the order they were added.
  EXPECT_EQ(ran, (std::vector<std::string>{"show dialog", "open choice", "slow down"}));
  EXPECT_EQ(SignalEmitter(0, choice).NotificationId(), "choice");
}

}  // namespace
}  // namespace platform
