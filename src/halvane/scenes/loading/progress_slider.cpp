/*
 * Keeps a clamped fraction and mirrors it on a fill image, whichever of the two is set first.
 */
#include "halvane/scenes/loading/progress_slider.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace halvane {

void ProgressSlider::SetValue(float value) {
  // Negated so that NaN, which fails every ordering test, becomes 0 too.
  if (!(value > 0.0F)) value = 0.0F;
  if (value > 1.0F) value = 1.0F;
  value_ = value;
  if (platform::Image* fill = fill_.Get()) fill->SetFillAmount(value_);
}

void ProgressSlider::SetFillImage(platform::Image* fill) {
  fill_ = fill;
  if (fill) fill->SetFillAmount(value_);
}

}  // namespace halvane

namespace halvane {

void ProgressSlider::Awake() { SetFillImage(corbelin::ReaimAtCopy(fill_, GetGameObject()).Get()); }

}  // namespace halvane
