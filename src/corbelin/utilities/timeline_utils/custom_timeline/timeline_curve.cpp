/*
 * Turns a playable's time into progress through its clip and rounds the numbers that the counters
 * show.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_curve.h"

#include <cfenv>
#include <cmath>

#include "platform/loop/frame_loop.h"

namespace corbelin {

float CounterProgress(const platform::Playable& playable) {
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const double frameTime = loop ? loop->Time().deltaTime : 0;
  // With frames of 1/30 s, time 1 in a 2 s clip gives (1 + 1/60) / 2, about 0.508.
  return static_cast<float>((playable.GetTime() + frameTime * 0.5) / playable.GetDuration());
}

float SliderProgress(const platform::Playable& playable) {
  return static_cast<float>(playable.GetTime() / playable.GetDuration());
}

float RoundHalfToEven(float value, int decimals) {
  static constexpr float kPowers[] = {1.0F, 10.0F, 100.0F, 1000.0F, 10000.0F, 100000.0F, 1000000.0F};
  if (decimals < 0) decimals = 0;
  if (decimals > 6) decimals = 6;
  const float power = kPowers[decimals];
  // nearbyint follows the rounding mode, which is to nearest, ties to even.
  return std::nearbyint(value * power) / power;
}

}  // namespace corbelin
