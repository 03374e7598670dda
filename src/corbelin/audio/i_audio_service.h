#pragma once
// The game's sound effects and its one music track, named by the asset keys
// of their clips. The play operations start their work and return at once;
// a failed load or spawn is reported on the engine's log (as an unhandled
// error), never to the caller.

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace corbelin {

class IAudioService {
 public:
  virtual ~IAudioService() = default;

  // Plays the clip `name` once on the caller's own source `sender` (nothing
  // when the sender is gone by the time the clip has loaded).
  virtual void PlaySound(const std::string& name, platform::ObjectRef<platform::AudioSource> sender) = 0;
  // The same for a plain pointer, which would otherwise convert to isLoop.
  void PlaySound(const std::string& name, platform::AudioSource* sender) {
    PlaySound(name, platform::ObjectRef<platform::AudioSource>(sender));
  }
  // Plays the clip `name` on a pooled source: once, or looping (one loop per
  // name; a second request for a looping name is refused with a warning).
  virtual void PlaySound(const std::string& name, bool isLoop = false, float volumeScale = 1,
                         float fadeSeconds = 1) = 0;
  // Stops every sound effect, looping or not; the music goes on.
  virtual void StopAllSound() = 0;
  // Stops the sound effects of the clip `name` only; the others and the
  // music go on. A service that cannot tell its sounds apart stops them all.
  virtual void StopSound(const std::string& name) {
    (void)name;
    StopAllSound();
  }
  // Stops every sound effect and the music.
  virtual void StopAll() = 0;
  // Replaces the current music with the clip `musicName`, looping. `random`
  // has no effect.
  virtual void PlayPlayList(const std::string& musicName, bool random = false, float volumeScale = 1,
                            float fadeSeconds = 1, bool persist = false) = 0;
  // Stops the music, also music still loading.
  virtual void StopPlayList() = 0;
  // The same as StopPlayList.
  virtual void StopAllPlayList() = 0;
  // Pauses, or resumes, all audio.
  virtual void PauseEverything() = 0;
  virtual void ResumeEverything() = 0;
};

}  // namespace corbelin
