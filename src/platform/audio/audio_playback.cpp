/*
 * Controls how loud the sources handed to it are by writing one mix gain on each. Track keeps at
 * most one entry per source and sets its gain before playback begins; volume changes and frame
 * updates then recompute the gains through GainOf and ApplyGains. Entries hold handles, not
 * ownership, so a destroyed source is skipped until Update drops its entry.
 */
#include "platform/audio/audio_playback.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {
AudioPlayback* currentPlayback = nullptr;

float ClampPlaybackVolume(float value) {
  // std::clamp would hand NaN back, since comparisons with it are false, and the NaN would then
  // spread into the gains.
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

AudioPlayback::AudioPlayback(AudioDevice& device) : device_(device) {
  if (!currentPlayback) currentPlayback = this;
  registration_ = device_.Loop().Add(FramePhase::Update, [this] { Update(); });
}

AudioPlayback::~AudioPlayback() {
  // Sources can go on playing after the package is gone, so live ones return to the neutral gain
  // instead of keeping their last fade or volume.
  for (Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->SetMixGain(1);
  }
  if (currentPlayback == this) currentPlayback = nullptr;
}

AudioPlayback* AudioPlayback::Current() { return currentPlayback; }

AudioPlayback& AudioPlayback::Require() {
  if (!currentPlayback) throw std::logic_error("there is no audio-playback package on this loop");
  return *currentPlayback;
}

// The returned reference points into entries_ and holds only until that vector next changes.
AudioPlayback::Entry& AudioPlayback::Track(AudioSource& source, Kind kind, float volumeScale,
                                           double fadeSeconds, bool persist) {
  const ObjectRef<AudioSource> ref(source);
  // Dropping the old entry first means a new start on the same source replaces its kind, scale and
  // fade, with elapsed back at 0.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.source == ref; });
  const double fade = std::isnan(fadeSeconds) || fadeSeconds < 0 ? 0.0 : fadeSeconds;
  entries_.push_back(Entry{ref, kind, ClampPlaybackVolume(volumeScale), fade, 0, persist});
  Entry& entry = entries_.back();
  source.SetMixGain(GainOf(entry));
  return entry;
}

const AudioPlayback::Entry* AudioPlayback::Find(const AudioSource& source) const {
  const ObjectId id = source.InstanceId();
  for (const Entry& entry : entries_) {
    if (entry.source.Id() == id && entry.source) return &entry;
  }
  return nullptr;
}

// A fade of 0 seconds counts as complete, which also avoids dividing by zero. For example, music
// at volume 0.5 and scale 0.8, 1 second into a 4 second fade, gets 0.5 x 0.8 x 0.25 = 0.1.
float AudioPlayback::GainOf(const Entry& entry) const {
  const float fade = entry.fadeSeconds > 0
                         ? static_cast<float>(std::min(1.0, entry.elapsed / entry.fadeSeconds))
                         : 1.0f;
  switch (entry.kind) {
    case Kind::OneShot:
      return soundVolume_;
    case Kind::LoopingSound:
      return soundVolume_ * entry.volumeScale * fade;
    case Kind::Music:
      return musicVolume_ * entry.volumeScale * fade;
  }
  return 1;
}

void AudioPlayback::ApplyGains() {
  for (const Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->SetMixGain(GainOf(entry));
  }
}

void AudioPlayback::PlayOnce(AudioSource& source, ObjectRef<AudioClip> clip) {
  // A source that already loops for us keeps its kind; its gain is the
  // sound volume in both cases.
  if (!Plays(source, Kind::LoopingSound)) Track(source, Kind::OneShot, 1, 0, false);
  source.PlayOneShot(std::move(clip));
}

void AudioPlayback::PlayLoopingSound(AudioSource& source, float volumeScale, float fadeSeconds) {
  // With a fade above 0 the first gain is 0, so tracking before Play() keeps the clip from
  // starting at the source's previous gain. If Play() starts nothing, the next Update removes the
  // entry.
  Track(source, Kind::LoopingSound, volumeScale, fadeSeconds, false);
  source.SetLoop(true);
  source.Play();
}

void AudioPlayback::PlayLoopingMusic(AudioSource& source, float volumeScale, float fadeSeconds,
                                     bool persist) {
  Track(source, Kind::Music, volumeScale, fadeSeconds, persist);
  source.SetLoop(true);
  source.Play();
}

void AudioPlayback::StopLoopingMusic(AudioSource& source) {
  // The kind check keeps this call from stopping a source that is tracked for a looping sound or a
  // one-shot.
  if (!Plays(source, Kind::Music)) return;
  source.Stop();
  source.SetMixGain(1);
  const ObjectRef<AudioSource> ref(source);
  std::erase_if(entries_, [&](const Entry& entry) { return entry.source == ref; });
}

// Takes the matching entries out of the list first and then stops their sources through the
// collected handles, skipping those already destroyed. Stop() ends everything on a source, not
// just one voice.
void AudioPlayback::StopKind(Kind kind) {
  std::vector<Entry> kept;
  std::vector<ObjectRef<AudioSource>> stopped;
  for (Entry& entry : entries_) {
    if (entry.kind == kind) {
      stopped.push_back(entry.source);
    } else {
      kept.push_back(std::move(entry));
    }
  }
  entries_ = std::move(kept);
  for (const ObjectRef<AudioSource>& ref : stopped) {
    if (AudioSource* source = ref.Get()) {
      source->Stop();
      source->SetMixGain(1);
    }
  }
}

void AudioPlayback::StopAllLoopingSounds() { StopKind(Kind::LoopingSound); }

void AudioPlayback::StopAllOneShotSounds() { StopKind(Kind::OneShot); }

void AudioPlayback::PauseAll() {
  for (const Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->Pause();
  }
}

void AudioPlayback::ResumeAll() {
  for (const Entry& entry : entries_) {
    if (AudioSource* source = entry.source.Get()) source->UnPause();
  }
}

void AudioPlayback::SetMusicVolume(float volume) {
  musicVolume_ = ClampPlaybackVolume(volume);
  ApplyGains();
}

void AudioPlayback::SetSoundVolume(float volume) {
  soundVolume_ = ClampPlaybackVolume(volume);
  ApplyGains();
}

bool AudioPlayback::Plays(const AudioSource& source, Kind kind) const {
  const Entry* entry = Find(source);
  return entry && entry->kind == kind;
}

bool AudioPlayback::IsPersistent(const AudioSource& source) const {
  const Entry* entry = Find(source);
  return entry && entry->persist;
}

void AudioPlayback::Update() {
  // IsPlaying() is false for a paused source, so IsPaused() is tested as well; otherwise a pause
  // would end the package's control and lose the fade position.
  std::erase_if(entries_, [](const Entry& entry) {
    AudioSource* source = entry.source.Get();
    if (!source) return true;
    if (source->IsPlaying() || source->IsPaused()) return false;
    source->SetMixGain(1);
    return true;
  });
  // The clean-up above runs even while the listener is paused, so finished sources still leave;
  // only the fades are held.
  if (device_.IsPaused()) return;
  const double seconds = device_.Loop().Time().unscaledDeltaTime;
  for (Entry& entry : entries_) {
    // The handle can be used without a null check because entries of destroyed sources were erased
    // above.
    if (!entry.source->IsPaused()) entry.elapsed += seconds;
  }
  ApplyGains();
}

}  // namespace platform
