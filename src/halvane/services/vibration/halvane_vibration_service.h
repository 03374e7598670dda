#pragma once
// IVibrationService over the device's haptics layer, silent while the
// player has switched vibration off (the setting is read on every call, so
// switching it off takes effect at once).

#include <memory>

#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/services/vibration/i_vibration_service.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneVibrationService : public IVibrationService {
 public:
  using Inject = platform::Inject<HalvaneSettingDataController>;
  using Interfaces = platform::Contracts<IVibrationService>;

  explicit HalvaneVibrationService(std::shared_ptr<HalvaneSettingDataController> settingDataController)
      : settingDataController_(std::move(settingDataController)) {}

  // With vibration on, a type outside -1..8 throws ArgumentOutOfRangeError
  // for "vibrationPresetType"; with it off nothing is checked.
  void PlayPresetType(VibrationPresetType vibrationPresetType) override;
  void PlayEmphasis(float amplitude, float frequency) override;
  void PlayConstant(float amplitude, float frequency, float duration) override;

 private:
  bool IsOn() const { return settingDataController_ && settingDataController_->IsVibrationOn(); }

  std::shared_ptr<HalvaneSettingDataController> settingDataController_;
};

}  // namespace halvane
