/*
 * Stores the bowl's fill amount and passes level, opacity and colours to the liquid effect.
 */
#include "pellucor/main/gameplay/diy/liquid_controller.h"

namespace pellucor {

// Uses the range_ set in Awake: with minMaxRange (-1, 1), 0.25 gives level -1 + 2 * 0.25 = -0.5.
void LiquidController::SetFillAmount(float value) {
  fillAmount_ = value;
  platform::LiquidEffect* effect = liquid.Get();
  if (!effect) return;
  effect->SetOpacity(value == 0.0F ? 0.0F : 1.0F);
  effect->SetLevel(minMaxRange.x + range_ * fillAmount_);
}

void LiquidController::SetLiquidColor1(const platform::Color& color) {
  if (platform::LiquidEffect* effect = liquid.Get()) effect->SetColor1(color);
}

void LiquidController::SetLiquidColor2(const platform::Color& color) {
  if (platform::LiquidEffect* effect = liquid.Get()) effect->SetColor2(color);
}

}  // namespace pellucor
