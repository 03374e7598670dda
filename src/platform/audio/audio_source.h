#pragma once
// A component that plays audio clips. It holds one clip of its own (played
// by Play, once or looping) and any number of overlapping one-shots
// (PlayOneShot). Playback time advances in real (unscaled) time with the
// frame loop, through the AudioDevice of that loop; nothing advances while
// the device's listener is paused or the source itself is paused. A one-shot
// and a clip that does not loop stop after the clip's length.
//
// Switching the source off (disabling it or deactivating its object, as a
// pool does when it takes a copy back) stops everything it plays. A copy made
// by Instantiate takes the clip, loop flag and volume, not the playback.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

class AudioDevice;

// One sound a source is making.
struct AudioVoice {
  ObjectRef<AudioClip> clip;
  float volumeScale = 1;  // a one-shot's own scale; 1 for the source's clip
  bool loop = false;
  bool oneShot = false;
  double time = 0;  // seconds into the clip
};

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // The source's own clip, or null (none set, or its asset was released).
  AudioClip* Clip() const { return clip_.Get(); }
  // Changing the clip stops the source's own clip (one-shots go on).
  void SetClip(ObjectRef<AudioClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  // The source's own volume, 0 to 1 (clamped).
  // A muted source keeps playing silently (its output volume is 0).
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // Whether the source starts its clip when it is switched on; the
  // component that owns the source decides what to do with it.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // The gain a playback package applies to everything this source plays
  // (its global volumes, scales and fades); 1 when nothing drives it.
  float MixGain() const { return mixGain_; }
  void SetMixGain(float gain);
  // What the source is heard at for a voice: volume x voice scale x mix gain.
  float OutputVolume(const AudioVoice& voice) const;

  // Plays the source's clip from its start, looping when Loop(). Without a
  // clip, or while the source is switched off, it plays nothing (a warning
  // on the log console for the latter). Ends a pause.
  void Play();
  // Plays `clip` once over whatever else the source plays. Refused like Play.
  void PlayOneShot(ObjectRef<AudioClip> clip, float volumeScale = 1);
  // Stops everything the source plays and ends a pause.
  void Stop();
  // Holds everything the source plays where it is, until UnPause, Play or
  // Stop. A silent source has nothing to hold: it stays unpaused.
  void Pause();
  void UnPause();

  // True while something plays on the source and it is not paused (a listener
  // pause of the device does not change it).
  bool IsPlaying() const { return !voices_.empty() && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the source's own clip; 0 when it does not play.
  double Time() const;
  // The sounds being made, the source's own clip first.
  const std::vector<AudioVoice>& Voices() const { return voices_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioDevice;
  // Moves playback on by `seconds`; ended voices are dropped.
  void Advance(double seconds);
  bool CanPlay() const;
  AudioVoice* OwnVoice();

  ObjectRef<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float mixGain_ = 1;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  std::vector<AudioVoice> voices_;
  AudioDevice* device_ = nullptr;  // the device this source is registered with
};

}  // namespace platform
