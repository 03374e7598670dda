#pragma once
// A stepped scene with an audio device and a playback package on it.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_playback.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform::testing {

struct AudioFixture : SceneFixture {
  AudioDevice device{loop};
  AudioPlayback playback{device};

  // Frames of exactly 0.25 s keep clip arithmetic exact.
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) loop.Step(seconds);
  }
  AudioSource& Speaker(const std::string& name = "Speaker") {
    return GameObject::Create(name).AddComponent<AudioSource>();
  }
  std::unique_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_unique<AudioClip>(name, seconds);
  }
};

}  // namespace platform::testing
