#pragma once
// The haptic feedback of the coloring scene: a preset per event (a light
// impact when a traced part starts or ends, a soft one when a colour is
// picked or a painting confirmed). Silent when nothing plays them.
//
// Container: the scene installer binds SilentColoringHaptics when nothing
// else is bound.

namespace tintfold {

enum class HapticPreset { LightImpact = 4, SoftImpact = 8 };

class IColoringHaptics {
 public:
  virtual ~IColoringHaptics() = default;
  virtual void PlayPresetType(HapticPreset preset) = 0;
};

class SilentColoringHaptics : public IColoringHaptics {
 public:
  void PlayPresetType(HapticPreset) override {}
};

}  // namespace tintfold
