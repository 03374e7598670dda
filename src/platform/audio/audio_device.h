#pragma once
// The audio output of one frame loop: it moves every switched-on AudioSource
// on in real time each frame (in the Update phase), holds the listener's
// pause-all flag, and lists what is sounding so that tests and the app can
// read it. The stand-in makes no sound.
//
// One device per FrameLoop, made after the loop (and its SceneManager) and
// destroyed before it; the first device alive is Current().

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/object.h"

namespace platform {

// One voice of one source, as the device plays it.
struct PlayingSound {
  ObjectRef<AudioSource> source;
  std::string sourceName;  // the source's object name
  std::string clipName;
  float volume = 0;  // what it is heard at: source volume x voice scale x mix gain
  bool loop = false;
  bool oneShot = false;
  double time = 0;      // seconds into the clip
  bool paused = false;  // the source is paused (the listener flag is separate)
};

class AudioDevice {
 public:
  explicit AudioDevice(FrameLoop& loop);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The first device alive, or null.
  static AudioDevice* Current();
  // Current(), or std::logic_error when there is none.
  static AudioDevice& Require();

  FrameLoop& Loop() const { return loop_; }

  // The listener's pause-all flag: while set, nothing is heard and no source
  // moves on; sources keep their own playing/paused state.
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

  // Every voice of every switched-on source, in the order the sources were
  // switched on, each source's own clip first. Paused sources are included.
  std::vector<PlayingSound> Playing() const;
  // The voices that are heard now: none while the listener is paused, else
  // those of Playing() whose source is not paused.
  std::vector<PlayingSound> Audible() const;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void Advance();

  FrameLoop& loop_;
  bool paused_ = false;
  std::vector<AudioSource*> sources_;
  FrameRegistration registration_;
};

}  // namespace platform
