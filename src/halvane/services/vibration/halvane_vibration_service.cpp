/*
 * Forwards haptic requests to the haptics SDK singleton, each gated first by IsOn, which also
 * counts a null settings controller as vibration off.
 */
#include "halvane/services/vibration/halvane_vibration_service.h"

#include <string>

#include "corbelin/utilities/errors.h"
#include "platform/sdk/haptics_sdk.h"

namespace halvane {

void HalvaneVibrationService::PlayPresetType(VibrationPresetType vibrationPresetType) {
  if (!IsOn()) return;
  const int preset = static_cast<int>(vibrationPresetType);
  // An enum variable can hold a number outside its names: 9 throws here, while -1 (None) passes
  // and reaches the SDK.
  if (preset < -1 || preset > 8) {
    throw corbelin::ArgumentOutOfRangeError("vibrationPresetType", std::to_string(preset));
  }
  platform::sdk::HapticsSdk::Instance().PlayPreset(preset);
}

void HalvaneVibrationService::PlayEmphasis(float amplitude, float frequency) {
  if (IsOn()) platform::sdk::HapticsSdk::Instance().PlayEmphasis(amplitude, frequency);
}

void HalvaneVibrationService::PlayConstant(float amplitude, float frequency, float duration) {
  if (IsOn()) platform::sdk::HapticsSdk::Instance().PlayConstant(amplitude, frequency, duration);
}

}  // namespace halvane
