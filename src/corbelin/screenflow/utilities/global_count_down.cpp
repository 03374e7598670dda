/*
 * Works out the time left on demand from a stored start and length, so nothing has to tick between
 * calls. Both are static, and a new start replaces the running countdown.
 */
#include "corbelin/screenflow/utilities/global_count_down.h"

#include <chrono>

namespace corbelin {

const platform::SystemTime GlobalCountDown::Jan1St1970{};
platform::SystemTime GlobalCountDown::timeStarted{};
TimeSpan GlobalCountDown::totalTime{0};

void GlobalCountDown::StartCountDown(TimeSpan duration) {
  timeStarted = platform::CurrentClock().UtcNow();
  totalTime = duration;
}

TimeSpan GlobalCountDown::TimeLeft() {
  const auto elapsed = std::chrono::duration_cast<TimeSpan>(platform::CurrentClock().UtcNow() - timeStarted);
  const TimeSpan left = totalTime - elapsed;
  // Of 60 seconds, 15 are left after 45; after 61 the difference is -1 and zero is returned.
  return left > TimeSpan::zero() ? left : TimeSpan::zero();
}

std::int64_t GlobalCountDown::CurrentTimeMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(platform::CurrentClock().UtcNow() - Jan1St1970)
      .count();
}

std::int64_t GlobalCountDown::CurrentTimeSecond() {
  return std::chrono::duration_cast<std::chrono::seconds>(platform::CurrentClock().UtcNow() - Jan1St1970).count();
}

}  // namespace corbelin
