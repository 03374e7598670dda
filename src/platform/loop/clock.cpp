/*
 * Answers from the machine's own clocks: the system clock for the instant, the C library for the
 * zone offset, the steady clock for durations.
 */
#include "platform/loop/clock.h"

#include <ctime>

namespace platform {

SystemTime SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::minutes SystemClock::LocalOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The field counts seconds east of UTC, so 5400 gives 90 minutes.
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

double SystemClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
