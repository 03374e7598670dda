#pragma once
// The template's named sounds (win, lose, button click), one-shot sounds by
// asset key and the current music playlist, over the foundation audio
// service. A game may override the three keys. App-wide, made on first use.

#include <memory>
#include <string>
#include <utility>

#include "corbelin/audio/i_audio_service.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneSoundServices {
 public:
  using Inject = platform::Inject<corbelin::IAudioService>;

  explicit HalvaneSoundServices(std::shared_ptr<corbelin::IAudioService> audioService)
      : audioService_(std::move(audioService)) {}
  virtual ~HalvaneSoundServices() = default;
  HalvaneSoundServices(const HalvaneSoundServices&) = delete;
  HalvaneSoundServices& operator=(const HalvaneSoundServices&) = delete;

  virtual std::string KeySoundWin() const { return "victory"; }
  virtual std::string KeySoundLose() const { return "lose"; }
  virtual std::string KeySoundClick() const { return "click_button"; }
  virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
  virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
  virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }

  // Once: not looped, volume scale 1, fade 1 s.
  void PlaySound(const std::string& key) { audioService_->PlaySound(key, false, 1.0F, 1.0F); }
  // Stops the sound effects of the clip `key`, looping or one-shot; other
  // sounds and the music go on.
  void StopSound(const std::string& key) { audioService_->StopSound(key); }
  // Starts the playlist (not random, volume scale 1, fade 1 s, not kept
  // across scenes) and remembers it.
  void PlayMusic(const std::string& playList) {
    audioService_->PlayPlayList(playList, false, 1.0F, 1.0F, false);
    currentPlayList_ = playList;
  }
  // The playlist last started through PlayMusic; empty until then.
  const std::string& CurrentPlayList() const { return currentPlayList_; }

 private:
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::string currentPlayList_;
};

}  // namespace halvane
