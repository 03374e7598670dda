#pragma once
// HalvaneFlyingAnimationView: the marker of a place flying reward icons
// travel to (a coin counter, a stat). The icons land on its
// TargetFlyingAnimation: the transform set on it, or its own transform.
// CurrencyKey names what flies to it.

#include <string>

#include "platform/scene/game_object.h"

namespace halvane {

class HalvaneFlyingAnimationView : public platform::Behaviour {
 public:
  // Set in the editor; optional.
  platform::ObjectRef<platform::Transform> targetFlyingAnimation;

  // The set transform, or (remembered from then on) the view's own.
  platform::Transform& TargetFlyingAnimation() {
    if (!targetFlyingAnimation) targetFlyingAnimation = &GetTransform();
    return *targetFlyingAnimation;
  }
  // The currency or stat a flying animation to this view carries.
  virtual std::string CurrencyKey() const = 0;

 protected:
  HalvaneFlyingAnimationView() = default;
  HalvaneFlyingAnimationView(const HalvaneFlyingAnimationView& other)
      : Behaviour(other), targetFlyingAnimation(other.targetFlyingAnimation) {}
};

}  // namespace halvane
