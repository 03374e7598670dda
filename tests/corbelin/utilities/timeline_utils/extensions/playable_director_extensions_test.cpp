/*
 * Drives the static director helpers against a stepped frame loop and checks the player's time,
 * play state and graph, as well as the exact log texts. Each test starts with one stopped director
 * over an empty timeline asset ten seconds long; tracks added to that asset are what the helpers
 * find by name or index. Time moves only when a test steps frames, 0.125 seconds each by default,
 * so the expected times are exact sums. The log console is shared by the whole process, so the
 * tests empty it as they read it.
 */
#include "corbelin/utilities/timeline_utils/extensions/playable_director_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../timeline_test_fixture.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/marker/marker_track.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/slider/slider_track.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/ui_text_counter/ui_text_counter_track.h"
#include "corbelin/utilities/timeline_utils/extensions/playable_director_helper.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using DirectorExt = PlayableDirectorExtensions;
using platform::LogKind;

struct DirectorExtensionsTest : ::testing::Test {
  // Built anew for each test, which also clears the shared log console and gives the director an
  // asset without tracks. The director pointer refers to an object made through it, so it is set
  // in SetUp.
  testing::TimelineTestFixture f;
  platform::PlayableDirector* director = nullptr;
  void SetUp() override { director = &f.MakeDirector(); }

  // Each call adds a new track, even under a name already used, so tests can build duplicates; the
  // order of the calls is the order of the tracks. Each clip lasts 0.5 seconds. The returned track
  // lets the caller mute it or compare its address.
  MarkerTrack& Markers(const std::string& name, std::vector<std::pair<std::string, double>> clips) {
    auto& track = f.AddTrack<MarkerTrack>(name);
    for (const auto& [clipName, start] : clips) testing::TimelineTestFixture::AddClip<MarkerClip>(track, clipName, start, 0.5);
    return track;
  }
  // The log entries of one kind, emptied from the console.
  static std::vector<std::string> Taken(LogKind kind) {
    std::vector<std::string> texts;
    for (const auto& entry : platform::LogConsole::Instance().Entries()) {
      if (entry.kind == kind) texts.push_back(entry.text);
    }
    // Drops the entries of the other kinds too, so a test that reads a second kind afterwards sees
    // only what was logged since this call.
    platform::LogConsole::Instance().Clear();
    return texts;
  }
};

// [SECTION] Playing

TEST_F(DirectorExtensionsTest, ResetEndAndPlayFromATime) {
  DirectorExt::Play(*director, 3, false);
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_EQ(director->Time(), 3.0);
  f.Frames(2);
  // Two default frames: 3 + 2 * 0.125 = 3.25.
  EXPECT_EQ(director->Time(), 3.25);

  DirectorExt::Reset(*director, 2);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_EQ(director->Graph(), nullptr) << "Reset stops last";
  DirectorExt::Reset2(*director, 2);
  EXPECT_NE(director->Graph(), nullptr) << "Reset2 evaluates after the stop";
  DirectorExt::End(*director);
  EXPECT_EQ(director->Graph(), nullptr);
  EXPECT_FALSE(director->IsPlaying());
}

TEST_F(DirectorExtensionsTest, ARangePlayPausesOrStopsAtItsEndTime) {
  // The last argument chooses how the range ends: true pauses at the end time, false stops. Three
  // frames reach 1 + 3 * 0.125 = 1.375, still inside the range, and the fourth lands on 1.5.
  DirectorExt::Play(*director, 1, 1.5, false, true);
  f.Frames(3);
  EXPECT_TRUE(director->IsPlaying());
  f.Frames(1);  // 1.5
  EXPECT_EQ(director->State(), platform::PlayState::Paused);
  EXPECT_EQ(director->Time(), 1.5);
  auto* helper = director->GetComponent<PlayableDirectorHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->OnUpdateCount(), 0) << "the end check removes itself";

  // Stop, and an end at or before the start ends on the first frame.
  DirectorExt::Play(*director, 4, 4, false, false);
  f.Frames(1);
  EXPECT_EQ(director->State(), platform::PlayState::Stopped);
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{});
}

TEST_F(DirectorExtensionsTest, ASecondRangePlayReplacesTheFirstAndDropsOtherListeners) {
  auto& helper = director->GetGameObject().AddComponent<PlayableDirectorHelper>();
  int other = 0;
  // The listener counts its runs by reference. It stands for a listener registered by other code,
  // which a later range play removes along with its own earlier end check.
  helper.AddOnUpdate(PlayableDirectorHelper::MakeListener([&](double) { ++other; }));
  f.Frames(1);
  EXPECT_EQ(other, 1) << "listeners run whatever the update mode";
  DirectorExt::Play(*director, 0, 0.5, false, true);
  DirectorExt::Play(*director, 0, 1, false, true);
  EXPECT_EQ(helper.OnUpdateCount(), 1);
  EXPECT_EQ(helper.RegisteredActions().size(), 1u);
  // Four frames reach 0.5, where the first range would have paused; four more reach 1.0, the end
  // of the second. A leftover first check would fail the expectation in between.
  f.Frames(4);
  EXPECT_TRUE(director->IsPlaying()) << "the first end check is gone";
  f.Frames(4);
  EXPECT_FALSE(director->IsPlaying());
  // Still the one call from before the range plays, though eight more frames have run.
  EXPECT_EQ(other, 1);
}

TEST_F(DirectorExtensionsTest, ARangePlayOnAnInactiveObjectWarnsAndPlaysAnyway) {
  platform::GameObject& parent = platform::GameObject::Create("parent");
  director->GetTransform().SetParent(&parent.GetTransform(), false);
  // The director is made inactive through its parent, with its own active flag left alone, so the
  // warning must depend on the state of the whole hierarchy.
  parent.SetActive(false);
  platform::LogConsole::Instance().Clear();
  DirectorExt::Play(*director, 0, 1, false, true);
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{"Playable director director is not active"});
  EXPECT_TRUE(director->IsPlaying());
}

TEST_F(DirectorExtensionsTest, PlayTimeScaleMovesAManualPlayerThroughItsHelper) {
  DirectorExt::PlayTimeScale(*director, 2, 1);
  auto* helper = director->GetComponent<PlayableDirectorHelper>();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(director->TimeUpdateMode(), platform::DirectorUpdateMode::Manual);
  EXPECT_EQ(director->Time(), 1.0);
  EXPECT_EQ(helper->StartTime(), 1.0);
  EXPECT_EQ(helper->EndTime(), 0.0) << "-1 leaves the end time as it was";
  EXPECT_FALSE(director->IsPlaying()) << "the helper moves it, the player is not started";
  // Manual time advances by the frame time multiplied by the scale: 1 + 2 * 0.125 * 2 = 1.5.
  f.Frames(2);
  EXPECT_EQ(director->Time(), 1.5);

  // -1 does not move the player; a scale of 1 keeps manual mode at normal speed.
  DirectorExt::PlayTimeScale(*director, 1, -1, 9);
  EXPECT_EQ(director->Time(), 1.5);
  EXPECT_EQ(helper->EndTime(), 9.0);
  EXPECT_EQ(director->TimeUpdateMode(), platform::DirectorUpdateMode::Manual);
  // At scale 1 the two frames add 0.25 to the 1.5 left by the previous call.
  f.Frames(2);
  EXPECT_EQ(director->Time(), 1.75);
  // The end time is only recorded.
  DirectorExt::PlayTimeScale(*director, 8, -1, 2);
  // 1.75 + 2 * 0.125 * 8 = 3.75, well past the end time of 2, and the player keeps moving.
  f.Frames(2);
  EXPECT_EQ(director->Time(), 3.75);
}

// [SECTION] Marker seeks

TEST_F(DirectorExtensionsTest, MarkerSeeksGoToTheLastMatchingClipOfUnmutedTracks) {
  // Three tracks share one name, with the intro clip at a different time in each, so the time
  // reached by a seek tells which track was used. The muted one comes last: if it were searched,
  // the seek would land on 3 and the warning would count 3 matches.
  Markers("Seek", {{"intro", 1}, {"end", 6}});
  Markers("Seek", {{"intro", 2}});
  Markers("Seek", {{"intro", 3}}).muted = true;
  Markers("Other", {{"solo", 4}});

  DirectorExt::JumpTo(*director, "Seek", "intro");
  EXPECT_EQ(director->Time(), 2.0) << "the later track wins; a muted one is never searched";
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{"There are multiple 2 tracks & clips to jump to ??"});
  EXPECT_NE(director->Graph(), nullptr) << "the seek evaluates";

  // With the track found but no clip matching, the seek goes back to 0 from the 2.0 reached
  // before. A missing track is treated differently and leaves the time alone.
  DirectorExt::JumpTo(*director, "Seek", "missing");
  EXPECT_EQ(director->Time(), 0.0);
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{"Clip missing of track Seek not found ???"});

  // Without a track name the search covers the clips of all unmuted tracks, and its warnings are
  // worded differently from those of the overload that takes a track name.
  DirectorExt::JumpTo(*director, "solo");
  EXPECT_EQ(director->Time(), 4.0);
  DirectorExt::JumpTo(*director, "intro");
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{"There are multiple 2 tracks & clips intro to jump to ???"});
  DirectorExt::JumpTo(*director, "none");
  EXPECT_EQ(Taken(LogKind::Warning), std::vector<std::string>{"Clip none not found ???"});

  // Play seeks silently, to 0 when no clip matches, and plays.
  DirectorExt::Play(*director, "Seek", "end");
  EXPECT_EQ(director->Time(), 6.0);
  EXPECT_TRUE(director->IsPlaying());
  director->Stop();
  // Moves the player away from 0 first, so that the 0 expected below can only come from the failed
  // seek and not from the stop.
  director->SetTime(5);
  DirectorExt::Play(*director, "Seek", "missing");
  EXPECT_EQ(director->Time(), 0.0);
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_TRUE(Taken(LogKind::Warning).empty());
}

TEST_F(DirectorExtensionsTest, AMarkerSeekOnATrackThatIsNotThere) {
  Markers("Seek", {{"intro", 1}});
  // A time that neither the clip at 1 nor a fall back to 0 would give, so an unchanged 5 proves
  // that no seek took place.
  director->SetTime(5);
  DirectorExt::JumpTo(*director, "Nope", "intro");
  EXPECT_EQ(director->Time(), 5.0);
  EXPECT_EQ(Taken(LogKind::Error), std::vector<std::string>{"No track name Nope found !"});
  DirectorExt::Play(*director, "Nope", "intro");
  EXPECT_EQ(director->Time(), 5.0);
  // The failed lookup cancels only the seek: the error is logged and the player starts from where
  // it stands.
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_EQ(Taken(LogKind::Error), std::vector<std::string>{"No track name Nope found !"});
}

// [SECTION] Lookups, bindings and muting

TEST_F(DirectorExtensionsTest, TrackLookupsByNameKindAndIndex) {
  auto& markers = Markers("Seek", {});
  // The group takes no place in the output index. The marker track is output 0 and the counter
  // inside the group is output 1, which the index lookups below rely on.
  auto& group = f.asset->AddTrack(std::make_shared<platform::GroupTrack>("Group"));
  auto& counter = group.AddTrack(std::make_shared<UITextCounterTrack>("Coins"));

  EXPECT_EQ(DirectorExt::GetOutputTrack(*director, "Coins"), &counter);
  EXPECT_EQ(DirectorExt::GetOutputTrack(*director, "Group"), nullptr) << "a group is no output";
  EXPECT_EQ(DirectorExt::GetGroupTrack(*director, "Group"), &group);
  EXPECT_EQ(DirectorExt::GetGroupTrack(*director, "Seek"), nullptr);
  EXPECT_EQ(DirectorExt::GetOutputTrack<UITextCounterTrack>(*director, "Coins"), &counter);
  EXPECT_EQ(DirectorExt::GetOutputTrack<UITextCounterTrack>(*director, "Nothing"), nullptr);
  // A track that exists but has another type throws, while an unknown name gives null. Callers
  // therefore can't treat a null result as covering both cases.
  EXPECT_THROW(DirectorExt::GetOutputTrack<SliderTrack>(*director, "Coins"), InvalidCastError);
  EXPECT_EQ(DirectorExt::GetOutputTrack<MarkerTrack>(*director, 0), &markers);
  EXPECT_EQ(DirectorExt::GetOutputTrack<UITextCounterTrack>(*director, 1), &counter);
  // Index 2 is one past the last output and gives null; only a negative index throws.
  EXPECT_EQ(DirectorExt::GetOutputTrack<MarkerTrack>(*director, 2), nullptr);
  EXPECT_THROW(DirectorExt::GetOutputTrack<MarkerTrack>(*director, -1), ArgumentOutOfRangeError);

  platform::PlayableDirector& bare = f.MakeDirector("bare");
  // Without an asset both lookups return null and each logs its own warning, hence two equal
  // entries.
  bare.SetPlayableAsset(nullptr);
  platform::LogConsole::Instance().Clear();
  EXPECT_EQ(DirectorExt::GetOutputTrack(bare, "Coins"), nullptr);
  EXPECT_EQ(DirectorExt::GetGroupTrack(bare, "Group"), nullptr);
  EXPECT_EQ(Taken(LogKind::Warning), (std::vector<std::string>{"PlayableDirector has no timeline asset ???",
                                                               "PlayableDirector has no timeline asset ???"}));
}

TEST_F(DirectorExtensionsTest, BindingByIndexNameMapAndLists) {
  auto& a = Markers("A", {});
  auto& b = Markers("B", {});
  platform::GameObject& one = platform::GameObject::Create("one");
  platform::GameObject& two = platform::GameObject::Create("two");

  DirectorExt::Bind(*director, 1, &one);
  EXPECT_EQ(director->GetGenericBinding(&b), &one);
  DirectorExt::Bind(*director, "A", &two);
  EXPECT_EQ(director->GetGenericBinding(&a), &two);
  // No track is called Z; that entry must not keep B from being bound. The empty map after it must
  // leave the bindings as they are.
  DirectorExt::Bind(*director, std::map<std::string, platform::Object*>{{"B", &two}, {"Z", &one}});
  EXPECT_EQ(director->GetGenericBinding(&b), &two);
  DirectorExt::Bind(*director, std::map<std::string, platform::Object*>{});
  // Index 5 is out of range and is skipped with an info line, yet index 1 after it is still bound.
  // One bad index does not end the list.
  DirectorExt::Bind(*director, std::vector<int>{0, 5, 1}, std::vector<platform::Object*>{&one, &one, &one});
  EXPECT_EQ(director->GetGenericBinding(&a), &one);
  EXPECT_EQ(director->GetGenericBinding(&b), &one);
  EXPECT_EQ(Taken(LogKind::Info), std::vector<std::string>{"Can't get output track at 5 since there are only 2 tracks"});

  // One index against no objects: lists of different lengths are refused with an error.
  DirectorExt::Bind(*director, std::vector<int>{0}, std::vector<platform::Object*>{});
  DirectorExt::Bind(*director, "Z", &one);
  EXPECT_EQ(Taken(LogKind::Error), (std::vector<std::string>{"Input data error, can't bind..", "Track Z not found.."}));
  EXPECT_THROW(DirectorExt::Bind(*director, -1, &one), ArgumentOutOfRangeError);

  platform::PlayableDirector& bare = f.MakeDirector("bare");
  bare.SetPlayableAsset(nullptr);
  DirectorExt::Bind(bare, 0, &one);
  EXPECT_EQ(Taken(LogKind::Error), std::vector<std::string>{"Can't load timeline bare (PlayableDirector)"});
}

TEST_F(DirectorExtensionsTest, MutingTracksAndGroups) {
  auto& solo = Markers("Solo", {});
  auto& group = f.asset->AddTrack(std::make_shared<platform::GroupTrack>("Group"));
  auto& child = group.AddTrack(std::make_shared<MarkerTrack>("Child"));
  auto& nested = group.AddTrack(std::make_shared<platform::GroupTrack>("Nested"));
  auto& grandchild = nested.AddTrack(std::make_shared<MarkerTrack>("Grandchild"));

  DirectorExt::MuteTrack(*director, "Solo", true);
  EXPECT_TRUE(solo.muted);
  // Output 1 is Child, since groups are not counted: Solo is 0, Child 1 and Grandchild 2.
  DirectorExt::MuteTrack(*director, 1, true);
  EXPECT_TRUE(child.muted);
  DirectorExt::MuteTrack(*director, "Solo", false);
  EXPECT_FALSE(solo.muted);
  DirectorExt::MuteGroup(*director, "Group", true);
  EXPECT_TRUE(group.muted);
  EXPECT_TRUE(nested.muted);
  EXPECT_FALSE(grandchild.muted) << "only the direct children";

  DirectorExt::MuteTrack(*director, "Nope", true);
  DirectorExt::MuteTrack(*director, 9, true);
  // Solo exists but is no group, so the group lookup reports it as not found.
  DirectorExt::MuteGroup(*director, "Solo", true);
  EXPECT_EQ(Taken(LogKind::Error),
            (std::vector<std::string>{"Can't find track Nope", "Can't get track index 9", "Can't find group track Solo"}));
  EXPECT_THROW(DirectorExt::MuteTrack(*director, -2, true), ArgumentOutOfRangeError);
}

// [SECTION] Counter and slider set-up

TEST_F(DirectorExtensionsTest, CounterAndSliderSetUpReachesBehavioursMadeAfterIt) {
  auto& counter = f.AddTrack<UITextCounterTrack>("Coins");
  auto& clip = testing::TimelineTestFixture::AddClip<UITextCounterClip>(counter, "count", 0, 1);
  clip.templateBehaviour.format = "{0}";
  auto& label = platform::GameObject::Create("label").AddComponent<platform::Text>();
  director->SetGenericBinding(&counter, &label);
  auto& slider = f.AddTrack<SliderTrack>("Bar");
  auto& sliderClip = testing::TimelineTestFixture::AddClip<SliderClip>(slider, "fill", 0, 1);

  director->SetTime(0.5);
  // Behaviours take their values from the clip templates when the graph is built. Building it
  // before the set-up gives the test a graph that still holds the old ones.
  director->Evaluate();  // the graph is built with the old values
  DirectorExt::SetUITextCounter(*director, "Coins", 10, 20, "{0} coins");
  DirectorExt::SetSlider(*director, "Bar", 0.25F, 0.75F);
  EXPECT_EQ(clip.templateBehaviour.startValue, 10.0F);
  EXPECT_EQ(*clip.templateBehaviour.format, "{0} coins");
  EXPECT_EQ(sliderClip.templateBehaviour.StartValue(), 0.25F);
  EXPECT_EQ(sliderClip.templateBehaviour.EndValue(), 0.75F);
  director->Evaluate();
  // The templates have changed, but the running behaviours have not; only the rebuild below brings
  // the new values to the label.
  EXPECT_EQ(label.GetText(), "0");
  director->RebuildGraph();
  director->Evaluate();
  // Time 0.5 is halfway through the one-second clip, so the counter shows 10 + (20 - 10) * 0.5 =
  // 15 in the new format.
  EXPECT_EQ(label.GetText(), "15 coins");

  platform::LogConsole::Instance().Clear();
  EXPECT_THROW(DirectorExt::SetUITextCounter(*director, "Bar", 1, 2, "{0}"), InvalidCastError);
  DirectorExt::SetSlider(*director, "Nope", 0, 1);
  EXPECT_EQ(Taken(LogKind::Error), std::vector<std::string>{"Can not get output track Nope"});
  // The track is found but holds no clip to set up, which throws instead of logging an error as a
  // missing track does.
  f.AddTrack<SliderTrack>("Empty");
  EXPECT_THROW(DirectorExt::SetSlider(*director, "Empty", 0, 1), ArgumentOutOfRangeError);
}

// [SECTION] One-shot completion listeners

TEST_F(DirectorExtensionsTest, CompletionCallbacksRunOnceOnTheNextStopInOrder) {
  std::vector<std::string> calls;
  DirectorExt::AddOnceCompleteListener(*director, [&] { calls.push_back("first"); });
  DirectorExt::AddOnceCompleteListener(*director, [&] { calls.push_back("second"); });
  // A null callback is accepted and must neither fail at the stop nor disturb the order of the two
  // real ones.
  DirectorExt::AddOnceCompleteListener(*director, nullptr);
  director->Play();
  director->Stop();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  director->Play();
  director->Stop();
  EXPECT_EQ(calls.size(), 2u);

  // One added while the callbacks run waits for the stop after.
  DirectorExt::AddOnceCompleteListener(*director, [&] {
    calls.push_back("outer");
    DirectorExt::AddOnceCompleteListener(*director, [&] { calls.push_back("inner"); });
  });
  director->Play();
  // 80 * 0.125 = 10 seconds, the length of the asset. Running out at the end counts as a stop and
  // fires the callbacks just as Stop does.
  f.Frames(80, 0.125);  // plays to its end
  EXPECT_EQ(calls.back(), "outer");
  director->Play();
  director->Stop();
  EXPECT_EQ(calls.back(), "inner");

  // Players keep their own lists.
  platform::PlayableDirector& other = f.MakeDirector("other");
  DirectorExt::AddOnceCompleteListener(other, [&] { calls.push_back("other"); });
  director->Play();
  director->Stop();
  EXPECT_EQ(calls.back(), "inner");
  other.Play();
  other.Stop();
  EXPECT_EQ(calls.back(), "other");
}

// A player destroyed with callbacks still waiting: its list (and whatever the
// callbacks hold) goes at the next registration, and none of them ever runs.
TEST_F(DirectorExtensionsTest, TheCallbacksOfADestroyedPlayerAreDroppedAtTheNextRegistration) {
  platform::PlayableDirector& doomed = f.MakeDirector("doomed");
  // The shared count shows whether the stored callback still exists: 2 while its capture lives
  // beside this local pointer, 1 once the list is dropped.
  auto held = std::make_shared<int>(0);
  bool ran = false;
  DirectorExt::AddOnceCompleteListener(doomed, [held, &ran] { ran = true; });
  platform::DestroyImmediate(doomed.GetGameObject());
  EXPECT_EQ(held.use_count(), 2) << "kept until the next registration";

  std::vector<std::string> calls;
  // Registering on a different player is enough to clear the destroyed player's list.
  DirectorExt::AddOnceCompleteListener(*director, [&] { calls.push_back("live"); });
  EXPECT_EQ(held.use_count(), 1) << "the destroyed player's list is gone";
  director->Play();
  director->Stop();
  EXPECT_EQ(calls, std::vector<std::string>{"live"});
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace corbelin
