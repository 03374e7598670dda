/*
 * Forwards sound and playlist calls to the current audio service instance, which is looked up anew
 * on each call.
 */
#include "halvane/services/sound/halvane_sound_services.h"

#include "corbelin/audio/audio_service.h"

namespace halvane {

void HalvaneSoundServices::PlaySound(const std::string& key) {
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) audio->PlaySound(key, false, 1, 1);
}

void HalvaneSoundServices::StopSound(const std::string& key) {
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) audio->StopSound(key);
}

void HalvaneSoundServices::PlayMusic(const std::string& playList) {
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
    audio->PlayPlayList(playList, false, 1, 1, false);
  }
  // Set even when no audio service exists, so the name records the last request, not proof that
  // music is playing.
  CurrentPlayList = playList;
}

}  // namespace halvane
