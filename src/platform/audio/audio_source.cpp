/*
 * Keeps everything a source is sounding as a list of voices: at most one for its own clip, placed
 * first, followed by one-shots in the order they were started. Play, PlayOneShot and Stop edit
 * that list, and the device's per-frame call to Advance moves the voices on and removes ended
 * ones. Pausing is a single flag for the whole source, so voices keep their times while it is set.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/core/log_console.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {
float ClampSourceVolume(float value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

// The mix gain, pause flag, voices and device_ keep their defaults. A copied device_ would claim a
// registration that the device does not have; the copy registers through its own OnEnable.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
  // The device holds a plain pointer to this source, which must leave its list before the source
  // is gone.
  if (device_) device_->Unregister(*this);
}

void AudioSource::SetClip(ObjectRef<AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  std::erase_if(voices_, [](const AudioVoice& voice) { return !voice.oneShot; });
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // Play() copies the loop flag into the voice, so a clip already playing needs its voice changed
  // too.
  if (AudioVoice* own = OwnVoice()) own->loop = loop;
}

void AudioSource::SetVolume(float volume) { volume_ = ClampSourceVolume(volume); }

void AudioSource::SetMixGain(float gain) {
  // Unlike the volume, the gain has no upper limit: values above 1 amplify.
  mixGain_ = std::isnan(gain) || gain < 0 ? 0.0f : gain;
}

float AudioSource::OutputVolume(const AudioVoice& voice) const {
  return mute_ ? 0.0F : volume_ * voice.volumeScale * mixGain_;
}

bool AudioSource::CanPlay() const {
  if (IsActiveAndEnabled()) return true;
  LogConsole::Instance().Warning("Can not play a disabled audio source (" + Name() + ")");
  return false;
}

AudioVoice* AudioSource::OwnVoice() {
  auto own = std::find_if(voices_.begin(), voices_.end(),
                          [](const AudioVoice& voice) { return !voice.oneShot; });
  return own == voices_.end() ? nullptr : &*own;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  paused_ = false;
  std::erase_if(voices_, [](const AudioVoice& voice) { return !voice.oneShot; });
  if (!clip_) return;
  // Inserting at the front keeps the own clip ahead of one-shots that are still sounding.
  voices_.insert(voices_.begin(), AudioVoice{clip_, 1, loop_, false, 0});
}

void AudioSource::PlayOneShot(ObjectRef<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  voices_.push_back(AudioVoice{std::move(clip), ClampSourceVolume(volumeScale), false, true, 0});
}

void AudioSource::Stop() {
  voices_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (!voices_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

double AudioSource::Time() const {
  for (const AudioVoice& voice : voices_) {
    if (!voice.oneShot) return voice.time;
  }
  return 0;
}

void AudioSource::OnEnable() {
  // Without a current device the source stays unregistered and its voices do not advance until a
  // device picks it up.
  if (AudioDevice* device = AudioDevice::Current()) device->Register(*this);
}

void AudioSource::OnDisable() {
  Stop();
  if (device_) device_->Unregister(*this);
}

void AudioSource::Advance(double seconds) {
  if (paused_ || voices_.empty()) return;
  std::erase_if(voices_, [seconds](AudioVoice& voice) {
    const AudioClip* clip = voice.clip.Get();
    if (!clip) return true;  // released: nothing left to hear
    const double length = clip->Length();
    voice.time += seconds;
    // A clip of length 0 ends on its first advance.
    if (!voice.loop) return voice.time >= length;
    // The remainder carries over, so the loop does not drift: with a length of 2, a time of 1.9
    // plus 0.3 becomes 0.2. A length of 0 stays at 0, since fmod by zero gives NaN.
    voice.time = length > 0 ? std::fmod(voice.time, length) : 0;
    return false;
  });
}

}  // namespace platform
