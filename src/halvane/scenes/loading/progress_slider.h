#pragma once
// A horizontal bar fed fractions: its value (0 to 1, clamped) is shown as the
// fill amount of its fill image, when it has one. A fill image set on a
// template is re-aimed at the copy's own when the copy wakes.

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace halvane {

class ProgressSlider : public platform::Cloneable<ProgressSlider> {
 public:
  float Value() const { return value_; }
  // Clamps to [0, 1] (NaN counts as 0) and shows it on the fill image.
  void SetValue(float value);

  platform::Image* FillImage() const { return fill_.Get(); }
  void SetFillImage(platform::Image* fill);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::Image> fill_;
  float value_ = 0;
};

}  // namespace halvane
