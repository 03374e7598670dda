#pragma once
// Stand-ins for the UI-effects package: a UI effect (an effect and a blur,
// each with a mode and a factor) and an HSV modifier (hue, saturation and
// value shifts). Renderers read them; here they hold their values, which
// tweens set by property name.

#include <string_view>

#include "platform/scene/game_object.h"

namespace platform {

enum class EffectMode { None, Grayscale, Sepia, Nega, Pixel };
enum class BlurMode { None, FastBlur, MediumBlur, DetailBlur };

// A component whose float properties can be set by name.
class INamedFloatProperties {
 public:
  virtual ~INamedFloatProperties() = default;
  // False (and nothing written) when the component has no such property.
  virtual bool SetFloat(std::string_view name, float value) = 0;
};

class UIEffect : public Cloneable<UIEffect>, public INamedFloatProperties {
 public:
  EffectMode effectMode = EffectMode::None;
  BlurMode blurMode = BlurMode::None;
  float effectFactor = 1.0F;
  float blurFactor = 1.0F;

  bool SetFloat(std::string_view name, float value) override {
    if (name == "effectFactor") effectFactor = value;
    else if (name == "blurFactor") blurFactor = value;
    else return false;
    return true;
  }
};

class UIHsvModifier : public Cloneable<UIHsvModifier>, public INamedFloatProperties {
 public:
  float hue = 0.0F;
  float saturation = 0.0F;
  float value = 0.0F;

  bool SetFloat(std::string_view name, float v) override {
    if (name == "hue") hue = v;
    else if (name == "saturation") saturation = v;
    else if (name == "value") value = v;
    else return false;
    return true;
  }
};

}  // namespace platform
