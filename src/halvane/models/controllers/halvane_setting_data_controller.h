#pragma once
// The player's sound, music, vibration and flash-light options. Sound and
// music are the foundation's SoundSetting values (0 to 1), which the audio
// service follows at once; vibration and flash light are the template's
// record. Never saves.

#include <memory>

#include "corbelin/models/sound_setting.h"
#include "halvane/models/local_datas/halvane_user_setting_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneSettingDataController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneUserSettingData, corbelin::SoundSetting>;

  HalvaneSettingDataController(std::shared_ptr<HalvaneUserSettingData> record,
                               std::shared_ptr<corbelin::SoundSetting> soundSetting);

  std::shared_ptr<HalvaneUserSettingData> Record() const { return record_; }

  bool IsSoundOn() const { return SoundValue() > 0; }
  bool IsMusicOn() const { return MusicValue() > 0; }
  float SoundValue() const { return soundSetting_->SoundValue.Value(); }
  float MusicValue() const { return soundSetting_->MusicValue.Value(); }
  bool IsVibrationOn() const { return record_->IsVibrationEnable; }
  bool IsFlashLightOn() const { return record_->IsFlashLightEnable; }

  // On gives 0, off gives 1 (a level in between is lost).
  void SetSoundOnOff();
  void SetMusicOnOff();
  // Stores `value` clamped to 0 ... 1 (NaN counts as 0).
  void SetSoundValue(float value);
  void SetMusicValue(float value);
  void SetVibrationOnOff() { record_->IsVibrationEnable = !record_->IsVibrationEnable; }
  void SetFlashLightOnOff() { record_->IsFlashLightEnable = !record_->IsFlashLightEnable; }

 private:
  std::shared_ptr<HalvaneUserSettingData> record_;
  std::shared_ptr<corbelin::SoundSetting> soundSetting_;
};

}  // namespace halvane
