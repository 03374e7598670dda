#pragma once
// The liquid in the DIY bowl: a fill amount from 0 (empty) to 1 (full)
// shown by the bowl's liquid effect, whose level runs from minMaxRange.x
// (empty) to minMaxRange.y (full). An empty bowl hides the liquid.

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/rendering/liquid_effect.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class LiquidController : public platform::Cloneable<LiquidController> {
 public:
  LiquidController() = default;
  LiquidController(const LiquidController& other)
      : Cloneable(other), minMaxRange(other.minMaxRange), liquid(other.liquid) {}

  // [SECTION] Scene settings
  glm::vec2 minMaxRange{0.0F, 1.0F};
  platform::ObjectRef<platform::LiquidEffect> liquid;

  float FillAmount() const { return fillAmount_; }
  // Opacity 0 for exactly 0, else 1; the level follows the amount.
  void SetFillAmount(float value);
  void SetLiquidColor1(const platform::Color& color);
  void SetLiquidColor2(const platform::Color& color);
  platform::LiquidEffect* Liquid() const { return liquid.Get(); }

 protected:
  void Awake() override { range_ = minMaxRange.y - minMaxRange.x; }

 private:
  float fillAmount_ = 0.0F;
  float range_ = 1.0F;
};

}  // namespace pellucor
