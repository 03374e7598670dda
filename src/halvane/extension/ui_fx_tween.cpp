#include "halvane/extension/ui_fx_tween.h"

#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

platform::Tween UiFxTween::Animate(platform::Component& component, const char* property, const Option& option) {
  platform::ObjectRef<platform::Component> target(&component);
  return platform::TweenValue(option.ValueFrom, option.ValueTo, option.Duration,
                              [target, property](float value) {
                                if (auto* named = dynamic_cast<platform::INamedFloatProperties*>(target.Get()))
                                  named->SetFloat(property, value);
                              })
      .SetEase(option.Ease)
      .SetLoops(option.LoopTimes, option.LoopType)
      .SetUpdate(true)
      .SetTarget(component);
}

void UiFxTween::Awake() {
  uiEffect_ = GetComponent<platform::UIEffect>();
  hsvModifier_ = GetComponent<platform::UIHsvModifier>();
  if (platform::UIEffect* effect = uiEffect_.Get()) {
    if (effect->effectMode != platform::EffectMode::None && effectFactorShift)
      Animate(*effect, "effectFactor", effectFactorOption);
    if (effect->blurMode != platform::BlurMode::None && blurFactorShift)
      Animate(*effect, "blurFactor", blurFactorOption);
  }
  if (platform::UIHsvModifier* hsv = hsvModifier_.Get()) {
    if (hueShift) Animate(*hsv, "hue", hueOption);
    if (saturationShift) Animate(*hsv, "saturation", saturationOption);
    if (valueShift) Animate(*hsv, "value", valueOption);
  }
}

}  // namespace halvane
