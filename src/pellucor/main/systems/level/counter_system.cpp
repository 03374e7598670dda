/*
 * Turns two readings of the monotonic clock into whole seconds; the start is kept after a stop, so
 * a second stop measures again from the same start.
 */
#include "pellucor/main/systems/level/counter_system.h"

#include <cmath>
#include <limits>

#include "platform/loop/clock.h"

namespace pellucor {

void CounterSystem::StartTimeCounter() { lastTime_ = platform::CurrentClock().MonotonicSeconds(); }

void CounterSystem::StopTimeCounter() {
  if (!lastTime_) {
    totalTime_ = 0;
    return;
  }
  const double elapsed = std::floor(platform::CurrentClock().MonotonicSeconds() - *lastTime_);
  if (!(elapsed > 0)) {
    totalTime_ = 0;
  } else if (elapsed >= static_cast<double>(std::numeric_limits<int>::max())) {
    // Capped before the cast, because converting a double beyond int's range is undefined.
    totalTime_ = std::numeric_limits<int>::max();
  } else {
    totalTime_ = static_cast<int>(elapsed);
  }
}

}  // namespace pellucor
