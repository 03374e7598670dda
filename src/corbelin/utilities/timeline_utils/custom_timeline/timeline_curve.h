#pragma once
// How the counter and slider clips find their progress through a clip.

#include <cstdint>

#include "platform/timeline/playable.h"

namespace corbelin {

enum class TimelineCurve : std::uint8_t {
  Linear = 0,  // progress from the clip's own time
  Custom = 1,  // progress from the behaviour's curve value
};

// Counters: (local time + half the engine's frame time) / clip duration, so a
// frame shows the value of its middle. Not clamped.
float CounterProgress(const platform::Playable& playable);
// Sliders: local time / clip duration. Not clamped.
float SliderProgress(const platform::Playable& playable);

// Rounds to `decimals` places (0 to 6), halves to the even neighbour, in
// single precision.
float RoundHalfToEven(float value, int decimals);

}  // namespace corbelin
