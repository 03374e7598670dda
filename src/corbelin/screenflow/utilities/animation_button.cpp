/*
 * Turns pointer presses and releases into scale tweens on the component's own transform. Both go
 * through SetScaleTween, which fixes the easing and the clock for every step.
 */
#include "corbelin/screenflow/utilities/animation_button.h"

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace corbelin {

void AnimationButton::OnPointerDown(const platform::PointerEventData&) { AnimatePressDown(); }

void AnimationButton::OnPointerUp(const platform::PointerEventData&) { AnimatePopup(); }

void AnimationButton::AnimatePressDown() { SetScaleTween(minSize, duration); }

void AnimationButton::AnimatePopup() {
  // The steps run one after another: with the default fields the scale goes to 1.08, 0.92 and 1 in
  // 0.3 seconds.
  platform::NewSequence()
      .Append(SetScaleTween(maxSize, duration))
      .Append(SetScaleTween(minSize, duration))
      .Append(SetScaleTween(1.0F, duration))
      .SetUpdate(true);
}

platform::Tween AnimationButton::SetScaleTween(float endValue, float seconds) {
  return platform::TweenScale(GetTransform(), endValue, seconds).SetEase(platform::Ease::Linear).SetUpdate(true);
}

// Starts from full size, whatever scale the object was left with.
void AnimationButton::OnEnable() { GetTransform().SetLocalScale(glm::vec3(1.0F)); }

void AnimationButton::OnDisable() { GetTransform().SetLocalScale(glm::vec3(1.0F)); }

}  // namespace corbelin
