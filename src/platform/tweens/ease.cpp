/*
 * Computes eased progress from a curve and a time, holding no state. EaseValue clamps its input,
 * settles both ends itself and then evaluates the formula of the chosen curve. Out curves mirror
 * the In curves, InOut curves join two halves that meet at 0.5, and the bounce family is built on
 * OutBounce alone.
 */
#include "platform/tweens/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158F;             // overshoot of the back curves
// InOutBack draws each half at half height, so this larger constant (about 2.59) brings its dip
// back to roughly the 0.1 of InBack.
constexpr float kBackInOut = kBack * 1.525F;

// Four parabolas that meet at 1, because n is d squared: at t = 1/d the first gives 7.5625 /
// 7.5625 = 1. Each later branch shifts t to the low point of its arc and adds the height there.
float OutBounce(float t) {
  constexpr float n = 7.5625F;
  constexpr float d = 2.75F;
  if (t < 1.0F / d) return n * t * t;
  if (t < 2.0F / d) {
    t -= 1.5F / d;
    return n * t * t + 0.75F;
  }
  if (t < 2.5F / d) {
    t -= 2.25F / d;
    return n * t * t + 0.9375F;
  }
  t -= 2.625F / d;
  return n * t * t + 0.984375F;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  // Some formulas miss their ends: InExpo at 0 would give 2^-10, about 0.001, so a tween would not
  // start exactly at its start value.
  if (t == 0.0F || t == 1.0F) return t;  // exact ends for every curve
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0F - std::cos(t * kPi / 2.0F);
    case Ease::OutSine: return std::sin(t * kPi / 2.0F);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0F) / 2.0F;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0F - (1.0F - t) * (1.0F - t);
    case Ease::InOutQuad: return t < 0.5F ? 2.0F * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 2.0F) / 2.0F;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0F - std::pow(1.0F - t, 3.0F);
    case Ease::InOutCubic: return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) / 2.0F;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0F - std::pow(1.0F - t, 4.0F);
    case Ease::InOutQuart: return t < 0.5F ? 8.0F * t * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 4.0F) / 2.0F;
    case Ease::InExpo: return std::pow(2.0F, 10.0F * t - 10.0F);
    case Ease::OutExpo: return 1.0F - std::pow(2.0F, -10.0F * t);
    case Ease::InOutExpo:
      return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) / 2.0F : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) / 2.0F;
    case Ease::InCirc: return 1.0F - std::sqrt(1.0F - t * t);
    case Ease::OutCirc: return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
    case Ease::InOutCirc:
      return t < 0.5F ? (1.0F - std::sqrt(1.0F - 4.0F * t * t)) / 2.0F
                      : (std::sqrt(1.0F - std::pow(-2.0F * t + 2.0F, 2.0F)) + 1.0F) / 2.0F;
    // Dips below 0 first: at t = 0.5 it gives 0.338 - 0.425, about -0.088.
    case Ease::InBack: return (kBack + 1.0F) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0F;
      return 1.0F + (kBack + 1.0F) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5F ? (std::pow(2.0F * t, 2.0F) * ((kBackInOut + 1.0F) * 2.0F * t - kBackInOut)) / 2.0F
                      : (std::pow(2.0F * t - 2.0F, 2.0F) * ((kBackInOut + 1.0F) * (t * 2.0F - 2.0F) + kBackInOut) + 2.0F) / 2.0F;
    case Ease::InElastic: {
      constexpr float c = 2.0F * kPi / 3.0F;
      // The offset 10.75 puts the sine at -pi/2 when t is 1, so the product ends on 1.
      return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((t * 10.0F - 10.75F) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2.0F * kPi / 3.0F;
      return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c) + 1.0F;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2.0F * kPi / 4.5F;
      return t < 0.5F ? -(std::pow(2.0F, 20.0F * t - 10.0F) * std::sin((20.0F * t - 11.125F) * c)) / 2.0F
                      : (std::pow(2.0F, -20.0F * t + 10.0F) * std::sin((20.0F * t - 11.125F) * c)) / 2.0F + 1.0F;
    }
    case Ease::InBounce: return 1.0F - OutBounce(1.0F - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5F ? (1.0F - OutBounce(1.0F - 2.0F * t)) / 2.0F : (1.0F + OutBounce(2.0F * t - 1.0F)) / 2.0F;
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace platform
