/*
 * Ties one audio source to the player's settings. Awake fills empty references, OnEnable plays if
 * playOnAwake is set, and PlaySound starts a task that waits for the settings and the source.
 * BindSetting writes loop and mute again every late frame, so a changed setting takes effect
 * without a restart and values set directly on the source are overwritten.
 */
#include "pellucor/main/components/audio_service_manager.h"

#include <stdexcept>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/di/di_container.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void AudioServiceManager::OnValidate() {
  if (!audioSource) audioSource = GetGameObject().GetComponent<platform::AudioSource>();
  // Changing the type back to Sfx does not clear this; loop stays true until it is set by hand.
  if (audioType == AudioType::Background) loop = true;
}

void AudioServiceManager::Awake() {
  if (!audioSource) audioSource = GetGameObject().GetComponent<platform::AudioSource>();
  // References assigned beforehand win over the container. If the settings stay unresolved,
  // PlayWhenReady keeps waiting; if only the audio service does, the source plays and no playlist
  // is stopped.
  if (!settingDataController || !audioService) {
    platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
    if (!settingDataController) settingDataController = container.TryResolve<halvane::HalvaneSettingDataController>();
    if (!audioService) audioService = container.TryResolve<corbelin::IAudioService>();
  }
}

void AudioServiceManager::OnEnable() {
  if (platform::AudioSource* source = audioSource.Get()) source->SetPlayOnAwake(playOnAwake);
  if (playOnAwake) PlaySound();
}

void AudioServiceManager::PlaySound() { platform::Forget(PlayWhenReady(platform::ObjectRef<AudioServiceManager>(this))); }

platform::Task<> AudioServiceManager::PlayWhenReady(platform::ObjectRef<AudioServiceManager> self) {
  auto ready = [self] {
    const AudioServiceManager* manager = self.Get();
    // A destroyed component also ends the wait, which could otherwise go on forever.
    return !manager || (manager->settingDataController && manager->audioSource);
  };
  co_await platform::WaitUntil(ready);
  // The component may have gone while the task was suspended, so the handle is read again and
  // `this` is not used.
  AudioServiceManager* manager = self.Get();
  if (!manager) co_return;
  if (manager->audioType == AudioType::Background && manager->audioService) manager->audioService->StopAllPlayList();
  if (platform::AudioSource* source = manager->audioSource.Get()) source->Play();
}

void AudioServiceManager::StopSound() {
  if (platform::AudioSource* source = audioSource.Get()) source->Stop();
}

void AudioServiceManager::BindSetting() {
  platform::AudioSource* source = audioSource.Get();
  if (!source || !settingDataController) return;
  switch (audioType) {
    case AudioType::Sfx:
      source->SetLoop(loop);
      source->SetMute(!settingDataController->IsSoundOn());
      return;
    case AudioType::Background:
      source->SetLoop(true);
      source->SetMute(!settingDataController->IsMusicOn());
      return;
    default:
      throw std::out_of_range("audioType");
  }
}

}  // namespace pellucor
