#pragma once
// Plays one named sound through the app's audio service. The name is the
// sound's asset key; an editing helper can take it from a picked clip.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace corbelin {

class BaseMechSFX : public platform::Cloneable<BaseMechSFX> {
 public:
  std::string sfxName;
  // A clip picked while editing; only ConvertClipToString reads it.
  std::shared_ptr<platform::AudioClip> obj;

  // Plays sfxName once (no loop, volume scale 1, fade 1 s) on the audio
  // service's instance. An empty name writes "<object name> missing sfx" to
  // the engine's error log instead; with no audio service nothing plays.
  void OnPlaySfx();
  // Editing action "SetSfxName": copies the picked clip's name into sfxName
  // and clears the pick; nothing when none is picked.
  void ConvertClipToString();
};

}  // namespace corbelin
