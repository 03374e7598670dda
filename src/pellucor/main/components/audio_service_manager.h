#pragma once
// Plays a scene audio source under the player's settings: an Sfx source is
// muted while the sound setting is off, a Background one while the music
// setting is off (checked every late frame), and a Background source that
// starts stops the app's music playlists first.

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace platform {
class AudioSource;
}
namespace corbelin {
class IAudioService;
}
namespace halvane {
class HalvaneSettingDataController;
}

namespace pellucor {

enum class AudioType { Sfx = 0, Background = 1 };

class AudioServiceManager : public platform::Cloneable<AudioServiceManager> {
 public:
  platform::ObjectRef<platform::AudioSource> audioSource;  // this object's when empty
  AudioType audioType = AudioType::Sfx;
  bool playOnAwake = true;
  bool loop = false;
  // Resolved from the current container when empty.
  std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController;
  std::shared_ptr<corbelin::IAudioService> audioService;

  // Not awaited by callers: waits for the settings and the source, then plays.
  void PlaySound();
  void StopSound();
  // Loop and mute from the type and the settings; throws std::out_of_range
  // for a type outside the enum.
  void BindSetting();
  // What validating the component in the editor does.
  void OnValidate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override { BindSetting(); }

 private:
  platform::Task<> PlayWhenReady(platform::ObjectRef<AudioServiceManager> self);
};

}  // namespace pellucor
