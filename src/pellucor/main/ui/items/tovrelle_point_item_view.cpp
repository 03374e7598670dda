/*
 * Switches a life-point bar between a tweened slider and its claim button, depending on how close
 * the value is to the slider's maximum.
 */
#include "pellucor/main/ui/items/tovrelle_point_item_view.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/float_epsilon.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

TovrellePointItemView::TovrellePointItemView(const TovrellePointItemView& other)
    : Cloneable(other),
      lifePointSlider(other.lifePointSlider),
      claimEndingButton(other.claimEndingButton),
      copiedFrom_(&other.GetGameObject()) {}

void TovrellePointItemView::Awake() {
  lifePointSlider = corbelin::ReaimFromSource(lifePointSlider, copiedFrom_.Get(), GetGameObject());
  claimEndingButton = corbelin::ReaimFromSource(claimEndingButton, copiedFrom_.Get(), GetGameObject());
  // Starting at 0 makes the first partial value sweep up from an empty bar.
  if (platform::Slider* slider = lifePointSlider.Get()) slider->SetValue(0);
}

void TovrellePointItemView::ShowLifeValue(float value) {
  platform::Slider* slider = lifePointSlider.Get();
  if (!slider) return;
  // With a maximum of 1, a value of 1 leaves 0 and counts as full, 0.5 leaves 0.5 and does not; a
  // value above the maximum leaves a negative rest and is full too.
  const bool full = slider->MaxValue() - value <= platform::kFloatEpsilon;
  slider->GetGameObject().SetActive(!full);
  if (platform::Button* button = claimEndingButton.Get()) button->GetGameObject().SetActive(full);
  if (full) return;
  // Stops an earlier move that would write to the same slider; the new one continues from the
  // value reached.
  platform::KillTweens(*slider);
  const platform::ObjectRef<platform::Slider> target(slider);
  platform::TweenFloat([target] { return target ? target->Value() : 0.0F; },
                       [target](float v) {
                         if (platform::Slider* s = target.Get()) s->SetValue(v);
                       },
                       value, kMoveSeconds)
      .SetEase(platform::Ease::Linear)
      .SetTarget(*slider);
}

}  // namespace pellucor
