/*
 * Ties audio sources to a frame loop: sources join and leave the list through Register and
 * Unregister, and each Update phase moves the listed ones on by the frame's unscaled time. A
 * source's device_ and its place in sources_ change together, so both sides agree on who is
 * registered. Playing() builds its list afresh from the sources' voices, and Audible() filters
 * that list.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {
AudioDevice* currentDevice = nullptr;
}  // namespace

AudioDevice::AudioDevice(FrameLoop& loop) : loop_(loop) {
  if (!currentDevice) currentDevice = this;
  registration_ = loop_.Add(FramePhase::Update, [this] { Advance(); });
  // Sources switched on before the device existed play through it too.
  if (currentDevice == this) {
    if (SceneManager* scenes = SceneManager::Current()) {
      for (AudioSource* source : scenes->FindObjectsOfType<AudioSource>()) {
        // Such a source found no current device when it was enabled, so its device_ is still null;
        // one that already belongs to a device stays there.
        if (source->IsActiveAndEnabled() && !source->device_) Register(*source);
      }
    }
  }
}

AudioDevice::~AudioDevice() {
  // Sources may outlive the device; without this their destructors would call Unregister on a
  // destroyed object.
  for (AudioSource* source : sources_) source->device_ = nullptr;
  sources_.clear();
  if (currentDevice == this) currentDevice = nullptr;
}

AudioDevice* AudioDevice::Current() { return currentDevice; }

AudioDevice& AudioDevice::Require() {
  if (!currentDevice) throw std::logic_error("there is no audio device on this frame loop");
  return *currentDevice;
}

void AudioDevice::Register(AudioSource& source) {
  if (source.device_ == this) return;
  source.device_ = this;
  sources_.push_back(&source);
}

void AudioDevice::Unregister(AudioSource& source) {
  if (source.device_ != this) return;
  source.device_ = nullptr;
  std::erase(sources_, &source);
}

void AudioDevice::Advance() {
  if (paused_) return;
  const double seconds = loop_.Time().unscaledDeltaTime;
  // A source's Advance changes its voices but not sources_, so the loop's iterators stay valid.
  for (AudioSource* source : sources_) source->Advance(seconds);
}

std::vector<PlayingSound> AudioDevice::Playing() const {
  std::vector<PlayingSound> playing;
  for (AudioSource* source : sources_) {
    for (const AudioVoice& voice : source->Voices()) {
      // A voice whose clip was released is listed with an empty clip name until the next Advance
      // drops it.
      playing.push_back(PlayingSound{
          ObjectRef<AudioSource>(source), source->GetGameObject().Name(),
          voice.clip ? voice.clip->Name() : std::string(), source->OutputVolume(voice),
          voice.loop, voice.oneShot, voice.time, source->IsPaused()});
    }
  }
  return playing;
}

std::vector<PlayingSound> AudioDevice::Audible() const {
  if (paused_) return {};
  std::vector<PlayingSound> audible = Playing();
  std::erase_if(audible, [](const PlayingSound& sound) { return sound.paused; });
  return audible;
}

}  // namespace platform
