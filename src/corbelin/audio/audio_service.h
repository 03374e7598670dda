#pragma once
// The foundation's audio service. Clips are loaded through the asset library
// (auto-unloaded with the scene active when the load completes) and played on
// sources spawned from the pool of AudioSourceKey; one-shot sources go back to
// the pool after their clip's length of game time (so a time scale of 0 holds
// them), looping and music sources when they are stopped. Once
// UserDataLoadedSignal has fired, the stored MusicValue and SoundValue drive
// the playback package's global volumes until Dispose.
//
// Requests overlap safely: music that finishes loading after a newer
// PlayPlayList or a StopPlayList, and a looping sound that finishes loading
// after a StopAllSound, hand their source back without playing.
//
// Needs an AudioPlayback (and its AudioDevice) alive on the frame loop. Bound
// under its interfaces only; the most recently constructed service is
// Instance(), for components outside injection.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"

namespace corbelin {

class AudioService : public IAudioService, public platform::IInitializable, public platform::IDisposable {
 public:
  using Inject = platform::Inject<platform::SignalSink, SoundSetting, IGameAssets, ObjectPoolManager, ILogService>;
  using Interfaces = platform::Contracts<IAudioService, platform::IInitializable, platform::IDisposable>;

  // The asset key of the audio-source template.
  static constexpr std::string_view AudioSourceKey = "AudioSource";

  AudioService(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<SoundSetting> soundSetting,
               std::shared_ptr<IGameAssets> gameAssets, std::shared_ptr<ObjectPoolManager> objectPoolManager,
               std::shared_ptr<ILogService> logService);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The most recently constructed service still alive, or null.
  static AudioService* Instance();

  // Links the stored volumes once UserDataLoadedSignal fires.
  void Initialize() override;
  // Ends the volume link.
  void Dispose() override;

  using IAudioService::PlaySound;
  void PlaySound(const std::string& name, platform::ObjectRef<platform::AudioSource> sender) override;
  void PlaySound(const std::string& name, bool isLoop = false, float volumeScale = 1,
                 float fadeSeconds = 1) override;
  void StopAllSound() override;
  // Stops the sound effects of the clip `name` only, looping or one-shot
  // (a loop of that name still loading does not start); other sounds and
  // the music go on.
  void StopSound(const std::string& name) override;
  void StopAll() override;
  void PlayPlayList(const std::string& musicName, bool random = false, float volumeScale = 1,
                    float fadeSeconds = 1, bool persist = false) override;
  void StopPlayList() override;
  void StopAllPlayList() override;
  void PauseEverything() override;
  void ResumeEverything() override;

  // Hand a value (0 to 1) to the playback package's global volumes.
  virtual void SetSoundValue(float value);
  virtual void SetMusicValue(float value);

  // The source of the current music, or null.
  platform::ObjectRef<platform::AudioSource> MusicAudioSource() const { return musicAudioSource_; }

 private:
  void SubscribeVolumeSettings();
  platform::Task<platform::ObjectRef<platform::AudioClip>> LoadClip(const std::string& name);
  platform::Task<platform::ObjectRef<platform::AudioSource>> TakeAudioSource();
  void ReturnToPool(const platform::ObjectRef<platform::AudioSource>& source);
  std::uint64_t NameGeneration(const std::string& name) const;
  platform::Task<> PlayOnSender(std::string name, platform::ObjectRef<platform::AudioSource> sender);
  platform::Task<> PlayPooled(std::string name, bool isLoop, float volumeScale, float fadeSeconds);
  platform::Task<> PlayMusic(std::string musicName, float volumeScale, float fadeSeconds, bool persist);

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<SoundSetting> soundSetting_;
  std::shared_ptr<IGameAssets> gameAssets_;
  std::shared_ptr<ObjectPoolManager> objectPoolManager_;
  std::shared_ptr<ILogService> logService_;
  platform::SignalSubscription userDataLoaded_;
  std::unique_ptr<platform::CompositeDisposable> compositeDisposable_;
  std::unordered_map<std::string, platform::ObjectRef<platform::AudioSource>> loopingSoundNameToSources_;
  platform::ObjectRef<platform::AudioSource> musicAudioSource_;
  // Moved on by every music request and stop; a request that finds it moved
  // on after an await was overtaken.
  std::uint64_t musicGeneration_ = 0;
  // Moved on by StopAllSound, for looping requests still in flight.
  std::uint64_t soundGeneration_ = 0;
  // Moved on per name by StopSound, for looping requests still in flight.
  std::unordered_map<std::string, std::uint64_t> soundNameGenerations_;
  // One-shot sources playing, by request: the clip's name and the source.
  std::map<std::uint64_t, std::pair<std::string, platform::ObjectRef<platform::AudioSource>>> oneShotSources_;
  std::uint64_t nextOneShot_ = 0;
  // Expires with the service, so that requests in flight stop touching it.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace corbelin
