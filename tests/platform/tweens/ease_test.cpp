/*
 * Checks the easing curves through EaseValue alone, treating a curve as a plain function from t to
 * a value. The tests layer three kinds of check: bounds that hold for the whole list of curves,
 * hand-worked values for selected ones, and the point symmetry of in-out curves. Failure messages
 * carry the curve's number, because the loops run many curves through the same lines.
 */
#include "platform/tweens/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InBack,
    Ease::OutBack,   Ease::InOutBack,  Ease::InElastic,    Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    // EXPECT_EQ on floats makes the ends exact, not merely close: a curve whose formula leaves a
    // rounding residue at 0 or 1 fails here.
    EXPECT_EQ(EaseValue(ease, 0.0F), 0.0F);
    EXPECT_EQ(EaseValue(ease, 1.0F), 1.0F);
    EXPECT_EQ(EaseValue(ease, -3.0F), 0.0F);
    EXPECT_EQ(EaseValue(ease, 7.0F), 1.0F);
    for (float t = 0.05F; t < 1.0F; t += 0.05F) EXPECT_TRUE(std::isfinite(EaseValue(ease, t)));
  }
}

TEST(EaseTest, ValuesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Two rows worked out: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 is 1 minus
  // OutBounce at 0.5, so 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3F, 0.3F},
      {Ease::InSine, 0.5F, 1.0F - std::sqrt(0.5F)},
      {Ease::OutSine, 0.5F, std::sqrt(0.5F)},
      {Ease::InOutSine, 0.25F, (1.0F - std::sqrt(0.5F)) / 2.0F},
      {Ease::InQuad, 0.5F, 0.25F},
      {Ease::OutQuad, 0.5F, 0.75F},
      {Ease::InOutQuad, 0.25F, 0.125F},
      {Ease::InOutQuad, 0.75F, 0.875F},
      {Ease::InCubic, 0.5F, 0.125F},
      {Ease::OutCubic, 0.5F, 0.875F},
      {Ease::InOutCubic, 0.25F, 0.0625F},
      {Ease::InQuart, 0.5F, 0.0625F},
      {Ease::OutQuart, 0.5F, 0.9375F},
      {Ease::InExpo, 0.5F, 1.0F / 32.0F},
      {Ease::OutExpo, 0.5F, 1.0F - 1.0F / 32.0F},
      {Ease::InCirc, 0.6F, 0.2F},
      {Ease::OutCirc, 0.4F, 0.8F},
      {Ease::InBack, 0.5F, -0.0876975F},   // dips below the start
      {Ease::OutBack, 0.5F, 1.0876975F},   // overshoots the end
      {Ease::OutElastic, 0.5F, 1.015625F},
      {Ease::OutBounce, 0.5F, 0.765625F},
      {Ease::OutBounce, 1.0F / 2.75F, 1.0F},  // first touch down
      {Ease::InBounce, 0.5F, 0.234375F},
      {Ease::InOutBounce, 0.5F, 0.5F},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5F)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, InOutCurvesAreSymmetric) {
  const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutBounce};
  for (Ease ease : inOut) {
    // Mirrored points must add up to 1: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75. Half the
    // range is enough, since 1 - t reaches the other half.
    for (float t = 0.1F; t < 0.5F; t += 0.1F) {
      EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0F - t), 1.0F, 1e-5F)
          << "ease " << static_cast<int>(ease) << " at " << t;
    }
  }
}

}  // namespace
}  // namespace platform
