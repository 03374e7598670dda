/*
 * Drives audio sources through a stepped game loop and checks what the audio device then reports.
 * A source holds one clip of its own, which may loop, and can lay several one-shots over it; both
 * kinds appear as playing sounds on the device. The fixture's frames advance time by 0.25 s each,
 * so expected positions are frame counts times 0.25. The last tests do without that fixture, to
 * cover a device created after its source and no device at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_fixture.h"

namespace platform {
namespace {

using testing::AudioFixture;

// GoogleTest builds a new object of this class for each test, so the state held in the fixture
// starts afresh.
class AudioSourceTest : public ::testing::Test, public AudioFixture {};

TEST(AudioClipTest, LengthIsNeverNegative) {
  struct Case {
    double given;
    double length;
  };
  // Negative and NaN lengths both become 0. NaN needs its own row because it fails every ordered
  // comparison, so a plain check for below zero would let it through.
  const std::vector<Case> cases = {
      {1.5, 1.5}, {0, 0}, {-2, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AudioClip("c", c.given).Length(), c.length) << c.given;
  }
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
  // Scaled time would hold the click at 0 s under scale 0 and end it after two frames under scale
  // 2.
  for (double scale : {1.0, 0.0, 2.0}) {
    loop.SetTimeScale(scale);
    auto clip = Clip("click", 1.0);
    AudioSource& source = Speaker();
    source.PlayOneShot(clip.get());
    Frames(3);
    ASSERT_TRUE(source.IsPlaying()) << scale;
    // Three frames of 0.25 s give 0.75 s; the fourth reaches the clip's full 1 s and ends the
    // voice.
    EXPECT_DOUBLE_EQ(source.Voices().at(0).time, 0.75) << scale;
    Frames(1);
    EXPECT_FALSE(source.IsPlaying()) << scale;
    EXPECT_TRUE(device.Playing().empty()) << scale;
  }
}

TEST_F(AudioSourceTest, OwnClipPlaysOnceOrLoops) {
  auto clip = Clip("theme", 1.0);
  AudioSource& once = Speaker("Once");
  once.SetClip(clip.get());
  once.Play();
  AudioSource& looped = Speaker("Looped");
  looped.SetClip(clip.get());
  looped.SetLoop(true);
  looped.Play();

  Frames(5);  // 1.25 s
  EXPECT_FALSE(once.IsPlaying());
  ASSERT_TRUE(looped.IsPlaying());
  // The loop wraps and keeps the remainder: 1.25 s into a 1 s clip is 0.25 s.
  EXPECT_DOUBLE_EQ(looped.Time(), 0.25);
  const std::vector<PlayingSound> playing = device.Playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].source, ObjectRef<AudioSource>(looped));
  EXPECT_EQ(playing[0].sourceName, "Looped");
  EXPECT_EQ(playing[0].clipName, "theme");
  EXPECT_TRUE(playing[0].loop);
  EXPECT_FALSE(playing[0].oneShot);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheOwnClipAndEachOther) {
  auto theme = Clip("theme", 10);
  auto click = Clip("click", 0.5);
  AudioSource& source = Speaker();
  source.SetClip(theme.get());
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(click.get(), 0.5f);
  Frames(1);
  source.PlayOneShot(click.get());
  std::vector<PlayingSound> playing = device.Playing();
  // The own clip comes first, then the one-shots in the order they were started.
  ASSERT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing[0].clipName, "theme");
  EXPECT_FLOAT_EQ(playing[0].volume, 0.5f);
  // A one-shot's volume is its own scale times the source volume, 0.5 * 0.5 = 0.25; without a
  // scale it plays at the source's 0.5.
  EXPECT_FLOAT_EQ(playing[1].volume, 0.25f);
  EXPECT_FLOAT_EQ(playing[2].volume, 0.5f);

  Frames(1);  // the first click has played its 0.5 s
  playing = device.Playing();
  ASSERT_EQ(playing.size(), 2u);
  // The second click started one frame later, so it has played 0.25 s and has moved up to entry 1,
  // behind the theme.
  EXPECT_DOUBLE_EQ(playing[1].time, 0.25);
  // A new own clip replaces the old one; one-shots go on.
  source.SetClip(click.get());
  // Only the second click is left: the theme stopped with the change, and the new own clip waits
  // for a Play call.
  EXPECT_EQ(device.Playing().size(), 1u);
}

TEST_F(AudioSourceTest, PausesHoldPlayback) {
  auto clip = Clip("theme", 1.0);
  AudioSource& source = Speaker();
  source.SetClip(clip.get());
  source.Play();
  Frames(1);

  source.Pause();
  Frames(4);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  // A paused sound stays on the device, marked as paused, but is not among the audible ones.
  ASSERT_EQ(device.Playing().size(), 1u);
  EXPECT_TRUE(device.Playing()[0].paused);
  EXPECT_TRUE(device.Audible().empty());
  source.UnPause();
  EXPECT_DOUBLE_EQ(source.Time(), 0.25);

  // The listener's flag holds every source but leaves their own state.
  device.SetPaused(true);
  // Eight frames are 2 s, which would have ended the 1 s clip had the device not been paused.
  Frames(8);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.Time(), 0.25);
  EXPECT_EQ(device.Playing().size(), 1u);
  EXPECT_TRUE(device.Audible().empty());
  device.SetPaused(false);
  EXPECT_EQ(device.Audible().size(), 1u);
  // The 0.25 s already played plus three frames makes 1 s, so the clip ends here.
  Frames(3);
  EXPECT_FALSE(source.IsPlaying());

  // Pausing a silent source holds nothing back later.
  source.Pause();
  EXPECT_FALSE(source.IsPaused());
  source.PlayOneShot(clip.get());
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndRefusesPlay) {
  auto clip = Clip("theme", 5);
  struct Case {
    const char* how;
    void (*off)(AudioSource&);
    void (*on)(AudioSource&);
  };
  const std::vector<Case> cases = {
      {"disabled", [](AudioSource& s) { s.SetEnabled(false); },
       [](AudioSource& s) { s.SetEnabled(true); }},
      {"object inactive", [](AudioSource& s) { s.GetGameObject().SetActive(false); },
       [](AudioSource& s) { s.GetGameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    // The console is shared by the whole process; clearing it makes the count below cover this
    // case alone.
    LogConsole::Instance().Clear();
    AudioSource& source = Speaker();
    source.SetClip(clip.get());
    source.SetLoop(true);
    source.Play();
    c.off(source);
    EXPECT_FALSE(source.IsPlaying()) << c.how;
    source.Play();
    source.PlayOneShot(clip.get());
    EXPECT_TRUE(source.Voices().empty()) << c.how;
    // One entry for each refused call, Play and PlayOneShot.
    EXPECT_EQ(LogConsole::Instance().Entries().size(), 2u) << c.how;
    c.on(source);
    EXPECT_FALSE(source.IsPlaying()) << c.how;  // switching on does not resume
    source.Play();
    Frames(1);
    EXPECT_DOUBLE_EQ(source.Time(), 0.25) << c.how;  // and it advances again
  }
}

TEST_F(AudioSourceTest, CopiesTakeSettingsNotPlayback) {
  auto clip = Clip("theme", 5);
  GameObject& original = GameObject::Create("Speaker");
  AudioSource& source = original.AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.SetLoop(true);
  source.SetVolume(0.3f);
  source.SetMixGain(0.5f);
  source.Play();
  GameObject& copy = Instantiate(original);
  auto* copied = copy.GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Clip(), clip.get());
  EXPECT_TRUE(copied->Loop());
  EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
  // The mix gain is left out of the copy and starts at 1, unlike the volume.
  EXPECT_FLOAT_EQ(copied->MixGain(), 1.0f);
  EXPECT_FALSE(copied->IsPlaying());
  copied->Play();
  Frames(1);
  EXPECT_EQ(device.Playing().size(), 2u);
}

TEST_F(AudioSourceTest, ReleasedClipFallsSilent) {
  auto clip = Clip("theme", 5);
  AudioSource& source = Speaker();
  source.SetClip(clip.get());
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(clip.get());
  // The source does not own its clip: once the clip is released Clip() gives null, and by the next
  // frame both the loop and the one-shot have stopped.
  clip.reset();
  EXPECT_EQ(source.Clip(), nullptr);
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // nothing to play
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumesAreClamped) {
  AudioSource& source = Speaker();
  // Volume is held within 0 to 1, so -1 becomes 0 and 2 becomes 1; NaN counts as 0.
  const std::vector<std::pair<float, float>> cases = {
      {0.5f, 0.5f}, {-1, 0}, {2, 1}, {std::nanf(""), 0}};
  for (auto [given, kept] : cases) {
    source.SetVolume(given);
    EXPECT_EQ(source.Volume(), kept) << given;
  }
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheDevice) {
  auto clip = Clip("theme", 5);
  AudioSource& source = Speaker();
  source.SetClip(clip.get());
  source.Play();
  Destroy(source.GetGameObject());
  // The check follows a frame, so the removal may come with the destruction or during the next
  // step.
  Frames(1);
  EXPECT_TRUE(device.Playing().empty());
}

// The source is created and played with no device present; the device made afterwards must pick it
// up and move it by the loop's 0.5 s step.
TEST(AudioDeviceTest, AdoptsSourcesSwitchedOnBeforeIt) {
  testing::SceneFixture scene;
  AudioClip clip("theme", 5);
  AudioSource& source = GameObject::Create("Early").AddComponent<AudioSource>();
  source.SetClip(&clip);
  source.Play();
  // Declared after the scene so that it is destroyed first, while the loop it was given still
  // exists.
  AudioDevice device(scene.loop);
  EXPECT_EQ(AudioDevice::Current(), &device);
  scene.loop.Step(0.5);
  EXPECT_DOUBLE_EQ(source.Time(), 0.5);
  EXPECT_EQ(device.Playing().size(), 1u);
}

TEST(AudioDeviceTest, RequireWithoutDeviceThrows) {
  // Current() reports a missing device as null, while the Require calls throw. The null also
  // depends on devices of earlier tests having withdrawn when they were destroyed.
  EXPECT_EQ(AudioDevice::Current(), nullptr);
  EXPECT_THROW(AudioDevice::Require(), std::logic_error);
  EXPECT_THROW(AudioPlayback::Require(), std::logic_error);
}

}  // namespace
}  // namespace platform
