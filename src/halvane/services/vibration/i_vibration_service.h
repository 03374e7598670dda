#pragma once
// Device haptics for feedback: a preset by type, an emphasis or a constant
// pattern. The values go to the haptics layer unchanged.

namespace halvane {

// The haptics layer's presets, by the same numbers.
enum class VibrationPresetType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = -1,
};

class IVibrationService {
 public:
  virtual ~IVibrationService() = default;

  virtual void PlayPresetType(VibrationPresetType vibrationPresetType) = 0;
  virtual void PlayEmphasis(float amplitude, float frequency) = 0;
  // `duration` in seconds.
  virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

}  // namespace halvane
