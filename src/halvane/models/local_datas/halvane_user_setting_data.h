#pragma once
// The player's vibration and flash-light options, stored under
// "LD-HalvaneUserSettingData" (sound and music live in SoundSetting).
// Owned by HalvaneSettingDataController.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneSettingDataController;

class HalvaneUserSettingData : public corbelin::LocalData<HalvaneUserSettingData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneUserSettingData";
  using Controller = HalvaneSettingDataController;
  platform::TypeId ControllerType() const override;

  bool IsVibrationEnable = true;
  bool IsFlashLightEnable = true;
};

void to_json(nlohmann::json& json, const HalvaneUserSettingData& value);
void from_json(const nlohmann::json& json, HalvaneUserSettingData& value);

}  // namespace halvane
