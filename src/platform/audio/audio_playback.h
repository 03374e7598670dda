#pragma once
// The audio-playback package: global music and sound volumes, looping sounds
// and music with fade-ins, one-shots, and stop/pause/resume of everything it
// plays. It drives the sources it was handed through their mix gain:
//   one-shot       sound volume
//   looping sound  sound volume x volume scale x fade
//   music          music volume x volume scale x fade
// so volume changes reach what plays now and later. A fade-in rises linearly
// over its seconds of real time (held while the listener or the source is
// paused). A source leaves the package's care when it stops playing (its
// gain goes back to 1) or is destroyed.
//
// One package per AudioDevice, made after it and destroyed before it; the
// first package alive is Current().

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/object.h"

namespace platform {

class AudioPlayback {
 public:
  enum class Kind { OneShot, LoopingSound, Music };

  explicit AudioPlayback(AudioDevice& device);
  ~AudioPlayback();
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  // The first package alive, or null.
  static AudioPlayback* Current();
  // Current(), or std::logic_error when there is none.
  static AudioPlayback& Require();

  AudioDevice& Device() const { return device_; }

  // Plays `clip` once on `source` under the sound volume.
  void PlayOnce(AudioSource& source, ObjectRef<AudioClip> clip);
  // Loops the source's clip as a sound, fading in over `fadeSeconds`.
  void PlayLoopingSound(AudioSource& source, float volumeScale, float fadeSeconds);
  // Loops the source's clip as music, fading in over `fadeSeconds`. `persist`
  // asks for the music to outlive scene loads; the source plays as long as
  // its object lives, so the flag is only kept (IsPersistent).
  void PlayLoopingMusic(AudioSource& source, float volumeScale, float fadeSeconds, bool persist);
  // Stops the music on `source`; nothing when it plays no music of ours.
  void StopLoopingMusic(AudioSource& source);
  // Stop every looping sound, or every one-shot, of the package; music is
  // not touched.
  void StopAllLoopingSounds();
  void StopAllOneShotSounds();
  // Pause or resume every source the package plays on.
  void PauseAll();
  void ResumeAll();

  // The global volumes, 0 to 1 (clamped); 1 until set.
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  void SetSoundVolume(float volume);
  float SoundVolume() const { return soundVolume_; }

  // What the package plays on `source`, if anything.
  bool Plays(const AudioSource& source, Kind kind) const;
  bool IsPersistent(const AudioSource& source) const;

 private:
  struct Entry {
    ObjectRef<AudioSource> source;
    Kind kind;
    float volumeScale;
    double fadeSeconds;
    double elapsed;
    bool persist;
  };
  Entry& Track(AudioSource& source, Kind kind, float volumeScale, double fadeSeconds, bool persist);
  const Entry* Find(const AudioSource& source) const;
  float GainOf(const Entry& entry) const;
  void ApplyGains();
  void StopKind(Kind kind);
  void Update();

  AudioDevice& device_;
  float musicVolume_ = 1;
  float soundVolume_ = 1;
  std::vector<Entry> entries_;
  FrameRegistration registration_;
};

}  // namespace platform
