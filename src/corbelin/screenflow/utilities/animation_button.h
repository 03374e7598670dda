#pragma once
// A press-and-pop scale animation for a button's object: pressing shrinks it
// to minSize; releasing pops it to maxSize, back to minSize and then to 1,
// each step over `duration` seconds. Tweens are linear and run on real time
// (they go on while the game's time scale is 0). The scale is set back to 1
// whenever the component is enabled or disabled.

#include "platform/scene/component.h"
#include "platform/tweens/tween.h"
#include "platform/ui/pointer_handlers.h"

namespace corbelin {

class AnimationButton : public platform::Cloneable<AnimationButton>,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
 public:
  float maxSize = 1.08F;
  float minSize = 0.92F;
  float duration = 0.1F;  // seconds

  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  // One tween to minSize.
  void AnimatePressDown();
  // The three-step sequence to maxSize, minSize and 1.
  void AnimatePopup();
  // The object's uniform scale to `endValue` over `seconds`, linear, real time.
  platform::Tween SetScaleTween(float endValue, float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace corbelin
