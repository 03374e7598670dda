/*
 * Checks how a playback package drives audio sources as looping sounds, music or one-shots: the
 * volume heard, fades, stops and pauses. Tests start sources through playback, step the loop with
 * Frames(), and read the outcome from the sources or, through HeardAt(), from the device's list of
 * playing sounds. The package sets a gain on each source it plays and puts it back to 1 when it
 * lets go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_fixture.h"

namespace platform {
namespace {

using testing::AudioFixture;
using Kind = AudioPlayback::Kind;

class AudioPlaybackTest : public ::testing::Test, public AudioFixture {
 protected:
  // Far longer than any test runs, so it never ends by itself; the click lasts just two frames of
  // 0.25 s.
  std::unique_ptr<AudioClip> theme = Clip("theme", 100);
  std::unique_ptr<AudioClip> click = Clip("click", 0.5);

  AudioSource& WithClip(const std::string& name) {
    AudioSource& source = Speaker(name);
    source.SetClip(theme.get());
    return source;
  }
  float HeardAt(const AudioSource& source) const {
    for (const PlayingSound& sound : device.Playing()) {
      // ObjectRef is built from a non-const reference, hence the cast; the source is only
      // compared.
      if (sound.source == ObjectRef<AudioSource>(const_cast<AudioSource&>(source))) {
        return sound.volume;
      }
    }
    // Tells a source that is not playing from one that plays silently at 0.
    return -1;
  }
};

TEST_F(AudioPlaybackTest, GainsFollowKindScaleAndGlobalVolumes) {
  AudioSource& sound = WithClip("Sound");
  AudioSource& music = WithClip("Music");
  AudioSource& once = Speaker("Once");
  playback.PlayLoopingSound(sound, 0.5f, 0);
  playback.PlayLoopingMusic(music, 0.8f, 0, false);
  playback.PlayOnce(once, theme.get());
  EXPECT_TRUE(playback.Plays(sound, Kind::LoopingSound));
  EXPECT_TRUE(playback.Plays(music, Kind::Music));
  EXPECT_TRUE(playback.Plays(once, Kind::OneShot));

  struct Case {
    float musicVolume, soundVolume;
    float sound, music, once;
  };
  // The music volume scales music only, the sound volume both looping sounds and one-shots. In the
  // second case: 0.5 * 0.25 = 0.125, 0.8 * 0.5 = 0.4 and 1 * 0.25 = 0.25.
  const std::vector<Case> cases = {
      {1, 1, 0.5f, 0.8f, 1},
      {0.5f, 0.25f, 0.125f, 0.4f, 0.25f},
      {0, 1, 0.5f, 0, 1},
      {1, 0, 0, 0.8f, 0},
  };
  for (const Case& c : cases) {
    // Changes reach what already plays, before and after a frame.
    playback.SetMusicVolume(c.musicVolume);
    playback.SetSoundVolume(c.soundVolume);
    for (int frame = 0; frame < 2; ++frame) {
      EXPECT_FLOAT_EQ(HeardAt(sound), c.sound) << c.musicVolume << "/" << c.soundVolume;
      EXPECT_FLOAT_EQ(HeardAt(music), c.music) << c.musicVolume << "/" << c.soundVolume;
      EXPECT_FLOAT_EQ(HeardAt(once), c.once) << c.musicVolume << "/" << c.soundVolume;
      Frames(1);
    }
  }
  // The source's own volume is combined with the package's gain.
  sound.SetVolume(0.5f);
  // Still 0, as the last case left the sound volume at 0. With that back at 1 the result is 0.5
  // (own volume) * 0.5 (scale) = 0.25.
  EXPECT_FLOAT_EQ(HeardAt(sound), 0.0f);
  playback.SetSoundVolume(1);
  EXPECT_FLOAT_EQ(HeardAt(sound), 0.25f);
}

TEST_F(AudioPlaybackTest, LoopsFadeInOverRealTimeAndHoldTheFadeWhilePaused) {
  AudioSource& music = WithClip("Music");
  loop.SetTimeScale(0);  // game time does not matter
  // A fade of 1 s from silence, so each unpaused frame of 0.25 s adds 0.25.
  playback.PlayLoopingMusic(music, 1, 1, true);
  EXPECT_TRUE(playback.IsPersistent(music));
  EXPECT_FLOAT_EQ(HeardAt(music), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(HeardAt(music), 0.25f);
  // Pausing the device and pausing the package each hold the fade where it is; the frames spent
  // paused are not made up for later.
  device.SetPaused(true);
  Frames(2);
  EXPECT_FLOAT_EQ(HeardAt(music), 0.25f);
  device.SetPaused(false);
  playback.PauseAll();
  Frames(2);
  EXPECT_FLOAT_EQ(HeardAt(music), 0.25f);
  playback.ResumeAll();
  // 1.25 s for the remaining 0.75 s of the fade: the volume stops at 1.
  Frames(5);
  EXPECT_FLOAT_EQ(HeardAt(music), 1.0f);
}

TEST_F(AudioPlaybackTest, StopsReachOnlyTheirKind) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the cases capture nothing.
    void (*stop)(AudioPlayback&, AudioSource& music);
    bool soundPlays, musicPlays, oncePlays;
  };
  const std::vector<Case> cases = {
      {"looping sounds", [](AudioPlayback& p, AudioSource&) { p.StopAllLoopingSounds(); }, false,
       true, true},
      {"one-shots", [](AudioPlayback& p, AudioSource&) { p.StopAllOneShotSounds(); }, true, true,
       false},
      {"music", [](AudioPlayback& p, AudioSource& m) { p.StopLoopingMusic(m); }, true, false,
       true},
  };
  for (const Case& c : cases) {
    AudioSource& sound = WithClip("Sound");
    AudioSource& music = WithClip("Music");
    AudioSource& once = Speaker("Once");
    // Gives sounds a gain of 0.5, so a MixGain of 1 after the stop shows that it was really put
    // back.
    playback.SetSoundVolume(0.5f);
    playback.PlayLoopingSound(sound, 1, 0);
    playback.PlayLoopingMusic(music, 1, 0, false);
    playback.PlayOnce(once, click.get());
    c.stop(playback, music);
    EXPECT_EQ(sound.IsPlaying(), c.soundPlays) << c.what;
    EXPECT_EQ(music.IsPlaying(), c.musicPlays) << c.what;
    EXPECT_EQ(once.IsPlaying(), c.oncePlays) << c.what;
    // A source the package let go of plays at its own volume again.
    for (AudioSource* source : {&sound, &once}) {
      if (!source->IsPlaying()) {
        EXPECT_FLOAT_EQ(source->MixGain(), 1.0f) << c.what;
      }
    }
    // Clears what the case left playing, so the next one starts with a silent device. These calls
    // also meet kinds that are already stopped.
    playback.StopAllLoopingSounds();
    playback.StopAllOneShotSounds();
    playback.StopLoopingMusic(music);
    EXPECT_TRUE(device.Playing().empty()) << c.what;
  }
}

TEST_F(AudioPlaybackTest, StopLoopingMusicLeavesOtherSourcesAlone) {
  AudioSource& sound = WithClip("Sound");
  playback.PlayLoopingSound(sound, 1, 0);
  playback.StopLoopingMusic(sound);  // it plays no music of ours
  EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(AudioPlaybackTest, PauseAllAndResumeAllCoverEveryKind) {
  AudioSource& sound = WithClip("Sound");
  AudioSource& music = WithClip("Music");
  AudioSource& once = Speaker("Once");
  AudioSource& foreign = WithClip("Foreign");  // not played through the package
  playback.PlayLoopingSound(sound, 1, 0);
  playback.PlayLoopingMusic(music, 1, 0, false);
  playback.PlayOnce(once, click.get());
  foreign.Play();
  playback.PauseAll();
  // 1 s, twice the length of the click: had it kept running it would have ended, so a voice time
  // of 0 shows that it stood still.
  Frames(4);
  for (AudioSource* source : {&sound, &music, &once}) {
    EXPECT_TRUE(source->IsPaused()) << source->Name();
    EXPECT_DOUBLE_EQ(source->Voices().at(0).time, 0) << source->Name();
  }
  // PauseAll reaches only what the package itself started.
  EXPECT_TRUE(foreign.IsPlaying());
  playback.ResumeAll();
  // One frame only: the click is then halfway through its 0.5 s and still counts as playing.
  Frames(1);
  for (AudioSource* source : {&sound, &music, &once}) {
    EXPECT_TRUE(source->IsPlaying()) << source->Name();
  }
}

TEST_F(AudioPlaybackTest, EndedOneShotReleasesItsSource) {
  AudioSource& once = Speaker("Once");
  playback.SetSoundVolume(0.5f);
  playback.PlayOnce(once, click.get());
  EXPECT_FLOAT_EQ(once.MixGain(), 0.5f);
  // 0.75 s, one frame past the end of the click. The package then forgets the source and resets
  // its gain without a stop call.
  Frames(3);
  EXPECT_FALSE(playback.Plays(once, Kind::OneShot));
  EXPECT_FLOAT_EQ(once.MixGain(), 1.0f);
}

}  // namespace
}  // namespace platform
