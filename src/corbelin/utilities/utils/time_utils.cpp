/*
 * Turns the clock's time since the epoch into a floating-point duration, so fractions survive:
 * 1500 ms reads as 1500.0 from one method and 1.5 from the other.
 */
#include "corbelin/utilities/utils/time_utils.h"

#include <chrono>

#include "platform/loop/clock.h"

namespace corbelin {

double TimeUtils::LocalMilliSeconds() {
  const auto sinceEpoch = platform::CurrentClock().UtcNow().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

double TimeUtils::LocalSeconds() {
  const auto sinceEpoch = platform::CurrentClock().UtcNow().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace corbelin
