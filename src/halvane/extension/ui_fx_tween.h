#pragma once
// UiFxTween: animates the UI-effect and HSV-modifier properties of its
// object when it is created: for each switch that is on, a float tween of
// that property over its Option, on real time. The effect and blur factors
// animate only when their mode is not "none". The tweens are targeted at
// the effect components, so they end with their object.

#include "platform/scene/game_object.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween.h"
#include "platform/ui/ui_effect.h"

namespace halvane {

class UiFxTween : public platform::Cloneable<UiFxTween> {
 public:
  struct Option {
    Option() = default;
    Option(float valueFrom, float valueTo) : ValueFrom(valueFrom), ValueTo(valueTo) {}
    float Duration = 1.0F;
    platform::Ease Ease = platform::Ease::Linear;
    platform::LoopType LoopType = platform::LoopType::Restart;
    int LoopTimes = -1;  // endless
    float ValueFrom = 0.0F;
    float ValueTo = 1.0F;
  };

  bool effectFactorShift = false;
  Option effectFactorOption{0.0F, 1.0F};
  bool blurFactorShift = false;
  Option blurFactorOption{0.0F, 1.0F};
  bool hueShift = false;
  Option hueOption{-0.5F, 0.5F};
  bool saturationShift = false;
  Option saturationOption{-0.5F, 0.5F};
  bool valueShift = false;
  Option valueOption{-0.5F, 0.5F};

  bool HasUiFxComponent() const { return uiEffect_.Get() != nullptr; }
  bool HasHsvComponent() const { return hsvModifier_.Get() != nullptr; }

 protected:
  void Awake() override;

 private:
  // A float tween of `property` of `component` with `option`.
  static platform::Tween Animate(platform::Component& component, const char* property, const Option& option);

  platform::ObjectRef<platform::UIEffect> uiEffect_;
  platform::ObjectRef<platform::UIHsvModifier> hsvModifier_;
};

}  // namespace halvane
