#pragma once
// The template's named sounds (win, lose, button click), one-shot sounds by
// asset key and the current music playlist, played through the foundation's
// audio service (AudioService::Instance(); nothing plays while there is
// none). A game may override the three keys.

#include <string>

namespace halvane {

class HalvaneSoundServices {
 public:
  HalvaneSoundServices() = default;
  virtual ~HalvaneSoundServices() = default;

  // The playlist last started through PlayMusic; empty until then.
  std::string CurrentPlayList;

  virtual std::string KeySoundWin() const { return "victory"; }
  virtual std::string KeySoundLose() const { return "lose"; }
  virtual std::string KeySoundClick() const { return "click_button"; }
  virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
  virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
  virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }

  // Plays the clip `key` once: not looped, volume scale 1, fade 1 second.
  void PlaySound(const std::string& key);
  // Stops the sound effects of the clip `key` (looping or one-shot); other
  // sounds and the music go on.
  void StopSound(const std::string& key);
  // Starts the playlist `playList` (not shuffled, volume scale 1, fade 1
  // second, not kept across scenes) and remembers it as CurrentPlayList.
  void PlayMusic(const std::string& playList);
};

}  // namespace halvane
