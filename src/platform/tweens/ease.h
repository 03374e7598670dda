#pragma once
// Easing curves: progress in [0, 1] mapped to eased progress. Every curve
// maps 0 to 0 and 1 to 1; the back and elastic curves leave [0, 1] in
// between. A tween that sets no ease uses kDefaultEase (OutQuad); sequences
// run their own time linearly.

namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at `t` (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace platform
