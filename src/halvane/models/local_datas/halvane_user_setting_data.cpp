/*
 * Maps the two options to JSON members of the same names and back, and ties the record to its
 * controller through ControllerType.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_user_setting_data.h"

#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "platform/json/json_members.h"

namespace halvane {

platform::TypeId HalvaneUserSettingData::ControllerType() const {
  return platform::TypeIdOf<HalvaneSettingDataController>();
}

// The names written here are the ones from_json looks up; renaming one on either side loses the
// choice players have stored.
void to_json(nlohmann::json& json, const HalvaneUserSettingData& value) {
  json = nlohmann::json{{"IsVibrationEnable", value.IsVibrationEnable},
                        {"IsFlashLightEnable", value.IsFlashLightEnable}};
}

void from_json(const nlohmann::json& json, HalvaneUserSettingData& value) {
  // The object check comes before either option is read, so both lookups can rely on having an
  // object.
  platform::RequireObject(json, "HalvaneUserSettingData");
  platform::ReadIfPresent(json, "IsVibrationEnable", value.IsVibrationEnable);
  platform::ReadIfPresent(json, "IsFlashLightEnable", value.IsFlashLightEnable);
}

}  // namespace halvane
