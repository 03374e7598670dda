/*
 * Switches and sets the sound and music levels by writing to the shared SoundSetting values, where
 * on simply means above 0. No separate on/off flag exists, so a toggle from 0.3 goes to 0 and the
 * next one to 1.
 */
#include "halvane/models/controllers/halvane_setting_data_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvane {
namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float Clamp01(float value) { return std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F); }

}  // namespace

HalvaneSettingDataController::HalvaneSettingDataController(std::shared_ptr<HalvaneUserSettingData> record,
                                                           std::shared_ptr<corbelin::SoundSetting> soundSetting)
    : record_(std::move(record)), soundSetting_(std::move(soundSetting)) {}

void HalvaneSettingDataController::SetSoundOnOff() { soundSetting_->SoundValue.SetValue(IsSoundOn() ? 0.0F : 1.0F); }

void HalvaneSettingDataController::SetMusicOnOff() { soundSetting_->MusicValue.SetValue(IsMusicOn() ? 0.0F : 1.0F); }

void HalvaneSettingDataController::SetSoundValue(float value) { soundSetting_->SoundValue.SetValue(Clamp01(value)); }

void HalvaneSettingDataController::SetMusicValue(float value) { soundSetting_->MusicValue.SetValue(Clamp01(value)); }

}  // namespace halvane
