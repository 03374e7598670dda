#pragma once
// The device's haptics layer, simulated: it vibrates nothing and records
// what it would play, one line per call ("PlayPreset(4)",
// "PlayEmphasis(0.5, 0.8)", "PlayConstant(0.5, 0.8, 1.2)"), with echo to
// the log console when switched on. Presets are the numbers -1 (none) to 8.
// One per process, as the device's is.

#include "platform/sdk/sdk_call_log.h"

namespace platform::sdk {

class HapticsSdk {
 public:
  static HapticsSdk& Instance();

  void PlayPreset(int preset);
  void PlayEmphasis(float amplitude, float frequency);
  void PlayConstant(float amplitude, float frequency, float duration);

  const SdkCallLog& Calls() const { return calls_; }
  SdkCallLog& Calls() { return calls_; }

  // Forgets every recorded call, for tests.
  void ResetForTests() { calls_.Clear(); }

 private:
  HapticsSdk() = default;
  SdkCallLog calls_{"haptics"};
};

}  // namespace platform::sdk
