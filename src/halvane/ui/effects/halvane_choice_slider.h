#pragma once
// A slider whose handle sweeps back and forth over a row of choices (the
// children of a horizontal layout group) and reports the choice it points at
// whenever that changes, after each frame's updates.

#include <functional>

#include "platform/scene/game_object.h"
#include "platform/tweens/tween.h"

namespace platform {
class HorizontalLayoutGroup;
class Slider;
}  // namespace platform

namespace halvane {

class HalvaneChoiceSlider : public platform::Cloneable<HalvaneChoiceSlider> {
 public:
  HalvaneChoiceSlider() = default;
  // A copy takes the settings, not the sweep.
  HalvaneChoiceSlider(const HalvaneChoiceSlider& other)
      : Cloneable(other), slider(other.slider), layoutGroup(other.layoutGroup), speed(other.speed) {}

  // Set in the editor.
  platform::ObjectRef<platform::Slider> slider;
  platform::ObjectRef<platform::HorizontalLayoutGroup> layoutGroup;
  float speed = 1.0F;  // seconds of one sweep

  std::function<void(int)> OnChoiceChanged;  // may be empty

  int ChoiceIndex() const { return GetCurrentChoiceIndex(); }
  // The choice under the handle, or -1 for a row whose widths sum to 0.
  // Throws std::logic_error for a child of the row that is no UI rect.
  int GetCurrentChoiceIndex() const;

  void StartSlider();
  void StopSlider();
  void RestartSlider();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override { sweep_.Kill(); }

 private:
  int lastChoiceIndex = -1;
  platform::Tween sweep_;
  float sweepStart_ = 0.0F;
};

}  // namespace halvane
