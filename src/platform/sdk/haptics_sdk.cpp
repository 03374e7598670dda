/*
 * Writes each haptic request as one text line to the call log of a single shared object, created
 * on first use; the arguments are recorded as given, without range checks.
 */
#include "platform/sdk/haptics_sdk.h"

#include <fmt/format.h>

namespace platform::sdk {

HapticsSdk& HapticsSdk::Instance() {
  static HapticsSdk haptics;
  return haptics;
}

void HapticsSdk::PlayPreset(int preset) { calls_.Add(fmt::format("PlayPreset({})", preset)); }

void HapticsSdk::PlayEmphasis(float amplitude, float frequency) {
  calls_.Add(fmt::format("PlayEmphasis({}, {})", amplitude, frequency));
}

void HapticsSdk::PlayConstant(float amplitude, float frequency, float duration) {
  calls_.Add(fmt::format("PlayConstant({}, {}, {})", amplitude, frequency, duration));
}

}  // namespace platform::sdk
