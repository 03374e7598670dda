/*
 * Plays sounds and music by clip name on audio sources borrowed from the object pool. A play
 * request runs as a detached task that loads its clip, takes a source and starts playback, so a
 * stop can arrive while it is suspended. Stops therefore raise generation counters, and tasks
 * compare the number they began with against the current one after waiting. Tasks also hold a weak
 * pointer to lifetime_ and must test it after a wait before touching members. Volumes follow the
 * sound settings once the user data has been loaded.
 */
#include "corbelin/audio/audio_service.h"

#include <stdexcept>
#include <vector>
#include <utility>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_playback.h"
#include "platform/tasks/frame_awaiters.h"

namespace corbelin {
namespace {
AudioService* instance = nullptr;

platform::AudioPlayback& Playback() { return platform::AudioPlayback::Require(); }
}  // namespace

AudioService::AudioService(std::shared_ptr<platform::SignalSink> signalBus,
                           std::shared_ptr<SoundSetting> soundSetting, std::shared_ptr<IGameAssets> gameAssets,
                           std::shared_ptr<ObjectPoolManager> objectPoolManager,
                           std::shared_ptr<ILogService> logService)
    : signalBus_(std::move(signalBus)),
      soundSetting_(std::move(soundSetting)),
      gameAssets_(std::move(gameAssets)),
      objectPoolManager_(std::move(objectPoolManager)),
      logService_(std::move(logService)) {
  // The most recently built service becomes the shared instance.
  instance = this;
}

AudioService::~AudioService() {
  // If service B was built after A, destroying A must leave B in place, so the pointer is cleared
  // only by the service it names.
  if (instance == this) instance = nullptr;
}

AudioService* AudioService::Instance() { return instance; }

// [SECTION] Volume link

void AudioService::Initialize() {
  // Settings are linked when the signal arrives, not here. The handler captures this, so the
  // subscription has to end before the service does.
  userDataLoaded_ = signalBus_->Subscribe<UserDataLoadedSignal>([this] { SubscribeVolumeSettings(); });
}

void AudioService::SubscribeVolumeSettings() {
  // A new group replaces (and ends) the one of an earlier signal.
  auto group = std::make_unique<platform::CompositeDisposable>();
  // Later changes of either setting are passed straight on to the playback.
  group->Add(soundSetting_->MusicValue.Subscribe([this](const float& value) { SetMusicValue(value); }));
  group->Add(soundSetting_->SoundValue.Subscribe([this](const float& value) { SetSoundValue(value); }));
  compositeDisposable_ = std::move(group);
  // Applies the values as they stand now, so the volumes match the settings without waiting for a
  // change.
  Playback().SetMusicVolume(soundSetting_->MusicValue.Value());
  Playback().SetSoundVolume(soundSetting_->SoundValue.Value());
}

void AudioService::Dispose() {
  // The signal goes first, so that no new group can be created after the current one is disposed.
  userDataLoaded_.Unsubscribe();
  if (compositeDisposable_) compositeDisposable_->Dispose();
}

void AudioService::SetSoundValue(float value) { Playback().SetSoundVolume(value); }

void AudioService::SetMusicValue(float value) { Playback().SetMusicVolume(value); }

// [SECTION] Clips and sources

platform::Task<platform::ObjectRef<platform::AudioClip>> AudioService::LoadClip(const std::string& name) {
  // The default arguments ask for auto-unload with no target scene, so the clip may be released
  // when a scene is left. That is why it is passed on as an ObjectRef and tested again after later
  // waits.
  platform::AsyncOperationHandle<platform::AudioClip> handle = gameAssets_->LoadAssetAsync<platform::AudioClip>(name);
  platform::AudioClip* clip = co_await handle;
  if (!clip) throw std::runtime_error("The audio clip '" + name + "' could not be loaded");
  co_return platform::ObjectRef<platform::AudioClip>(clip);
}

platform::Task<platform::ObjectRef<platform::AudioSource>> AudioService::TakeAudioSource() {
  platform::ObjectRef<platform::AudioSource> source =
      co_await objectPoolManager_->Spawn<platform::AudioSource>(std::string(AudioSourceKey));
  if (!source) {
    throw std::runtime_error("The pooled object '" + std::string(AudioSourceKey) + "' has no audio source");
  }
  // A pooled source may still carry the clip and volume of its last use.
  source->SetClip(nullptr);
  source->SetVolume(1);
  co_return source;
}

void AudioService::ReturnToPool(const platform::ObjectRef<platform::AudioSource>& source) {
  // A source destroyed meanwhile (with its pool) has nothing to return.
  if (platform::AudioSource* live = source.Get()) objectPoolManager_->Recycle(live);
}

// [SECTION] Sounds

void AudioService::PlaySound(const std::string& name, platform::ObjectRef<platform::AudioSource> sender) {
  PlayOnSender(name, std::move(sender)).Forget();
}

void AudioService::PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds) {
  PlayPooled(name, isLoop, volumeScale, fadeSeconds).Forget();
}

// Name and sender are taken by value because the caller's arguments may be gone when the coroutine
// resumes.
platform::Task<> AudioService::PlayOnSender(std::string name, platform::ObjectRef<platform::AudioSource> sender) {
  const std::weak_ptr<int> alive = lifetime_;
  platform::ObjectRef<platform::AudioClip> clip = co_await LoadClip(name);
  if (alive.expired()) co_return;
  // The sender may have been destroyed while the clip loaded; the sound is then dropped.
  if (platform::AudioSource* source = sender.Get()) Playback().PlayOnce(*source, clip);
}

platform::Task<> AudioService::PlayPooled(std::string name, bool isLoop, float volumeScale, float fadeSeconds) {
  const std::weak_ptr<int> alive = lifetime_;
  // Both counters are read before the first wait. If this request reads 3 and StopAllSound raises
  // the counter to 4 during the load, the comparison fails and the loop does not start.
  const std::uint64_t generation = soundGeneration_;
  const std::uint64_t nameGeneration = NameGeneration(name);
  platform::ObjectRef<platform::AudioClip> clip = co_await LoadClip(name);
  // A loop stopped by StopAllSound or StopSound while its clip loaded does
  // not start.
  if (alive.expired() || (isLoop && (generation != soundGeneration_ || nameGeneration != NameGeneration(name)))) {
    co_return;
  }
  platform::ObjectRef<platform::AudioSource> source = co_await TakeAudioSource();
  if (alive.expired()) co_return;
  if (!clip) {  // released (with its scene) while the source was taken
    ReturnToPool(source);
    co_return;
  }

  if (isLoop) {
    // Repeated because taking a source is another wait during which a stop can arrive. This time
    // there is a source to give back.
    if (generation != soundGeneration_ || nameGeneration != NameGeneration(name)) {
      ReturnToPool(source);
      co_return;
    }
    // Checked after the waits, because two requests for one name can be loading together. The
    // first to arrive here registers its source; the second finds it and returns its own.
    if (loopingSoundNameToSources_.contains(name)) {
      logService_->Warning("You already played  looping - " + name + "!!!!, do you want to play it again?");
      ReturnToPool(source);
      co_return;
    }
    source->SetClip(clip);
    Playback().PlayLoopingSound(*source, volumeScale, fadeSeconds);
    loopingSoundNameToSources_[name] = source;
    co_return;
  }

  const double length = clip->Length();
  // A number per playback keeps plays of the same name apart. If two plays of one clip get 7 and
  // 8, the end of 7 removes just that entry.
  const std::uint64_t oneShot = ++nextOneShot_;
  oneShotSources_.emplace(oneShot, std::make_pair(name, source));
  Playback().PlayOnce(*source, clip);
  // The source stays out of the pool for the clip's length, measured in scaled time.
  co_await platform::Delay(length, platform::TimeKind::Scaled);
  if (alive.expired()) co_return;
  // StopSound has returned it already.
  if (oneShotSources_.erase(oneShot) == 0) co_return;
  ReturnToPool(source);
}

std::uint64_t AudioService::NameGeneration(const std::string& name) const {
  const auto found = soundNameGenerations_.find(name);
  // A name that has not been stopped counts as 0, and its first StopSound makes it 1, so a loop
  // that read 0 while loading sees the difference.
  return found == soundNameGenerations_.end() ? 0 : found->second;
}

void AudioService::StopAllSound() {
  Playback().StopAllLoopingSounds();
  Playback().StopAllOneShotSounds();
  // Cancels loops whose clip or source is still on its way. One-shots already playing keep their
  // entries, and their own tasks return the sources when the delay ends.
  ++soundGeneration_;
  // Taken out first: the map is empty whatever a recycle does.
  auto looping = std::exchange(loopingSoundNameToSources_, {});
  for (const auto& [name, source] : looping) ReturnToPool(source);
}

void AudioService::StopSound(const std::string& name) {
  // Raised even when nothing of that name is playing, since a loop may still be loading.
  ++soundNameGenerations_[name];
  std::vector<platform::ObjectRef<platform::AudioSource>> stopped;
  if (auto looping = loopingSoundNameToSources_.find(name); looping != loopingSoundNameToSources_.end()) {
    stopped.push_back(looping->second);
    loopingSoundNameToSources_.erase(looping);
  }
  for (auto it = oneShotSources_.begin(); it != oneShotSources_.end();) {
    if (it->second.first == name) {
      // Removing the entry hands the source over to this method: the waiting PlayPooled task finds
      // its number gone and does not return the source a second time.
      stopped.push_back(it->second.second);
      it = oneShotSources_.erase(it);
    } else {
      ++it;
    }
  }
  // Stopped sources leave the playback package on its next update.
  for (const auto& source : stopped) {
    // Stopped before it goes back to the pool, so the next user does not receive a source that is
    // still playing.
    if (platform::AudioSource* live = source.Get()) live->Stop();
    ReturnToPool(source);
  }
}

void AudioService::StopAll() {
  StopAllSound();
  StopPlayList();
}

// [SECTION] Music

void AudioService::PlayPlayList(const std::string& musicName, bool /*random*/, float volumeScale,
                                float fadeSeconds, bool persist) {
  // Must come before PlayMusic, which reads the counter this raises. If an older request holds 4,
  // the counter becomes 5 and the new request holds 5, so the older one gives up when it resumes.
  StopPlayList();
  PlayMusic(musicName, volumeScale, fadeSeconds, persist).Forget();
}

platform::Task<> AudioService::PlayMusic(std::string musicName, float volumeScale, float fadeSeconds,
                                         bool persist) {
  const std::weak_ptr<int> alive = lifetime_;
  const std::uint64_t generation = musicGeneration_;
  platform::ObjectRef<platform::AudioClip> clip = co_await LoadClip(musicName);
  // Overtaken by a newer request or a stop while the clip loaded.
  if (alive.expired() || generation != musicGeneration_) co_return;
  platform::ObjectRef<platform::AudioSource> source = co_await TakeAudioSource();
  if (alive.expired()) co_return;
  // A stop or newer request may have come while the source was taken, or the clip may have been
  // released; either way the source goes back unused.
  if (generation != musicGeneration_ || !clip) {
    ReturnToPool(source);
    co_return;
  }
  // Recorded so that StopPlayList can find the source that is playing.
  musicAudioSource_ = source;
  source->SetClip(clip);
  Playback().PlayLoopingMusic(*source, volumeScale, fadeSeconds, persist);
}

void AudioService::StopPlayList() {
  ++musicGeneration_;  // requests still loading are cancelled too
  // The member is emptied before anything else happens, so a second stop finds no music and just
  // raises the counter.
  platform::ObjectRef<platform::AudioSource> music = std::exchange(musicAudioSource_, nullptr);
  platform::AudioSource* source = music.Get();
  if (!source) return;
  Playback().StopLoopingMusic(*source);
  source->SetClip(nullptr);
  ReturnToPool(music);
}

void AudioService::StopAllPlayList() { StopPlayList(); }

// [SECTION] Pause

void AudioService::PauseEverything() {
  Playback().PauseAll();
  Playback().Device().SetPaused(true);
}

void AudioService::ResumeEverything() {
  // Undoes PauseEverything in reverse order: the device runs again before the playbacks resume.
  Playback().Device().SetPaused(false);
  Playback().ResumeAll();
}

}  // namespace corbelin
