#pragma once
// The one app-wide countdown, and the current UTC time as Unix time. Readings
// come from platform::CurrentClock(), so tests can fix "now".

#include <cstdint>

#include "corbelin/screenflow/utilities/time_span.h"
#include "platform/loop/clock.h"

namespace corbelin {

class GlobalCountDown {
 public:
  // 1970-01-01 00:00:00 UTC.
  static const platform::SystemTime Jan1St1970;

  // Starts (or restarts) the countdown of `duration` from now.
  static void StartCountDown(TimeSpan duration);
  // What is left of the duration; zero, never negative, once it has passed
  // (and before any countdown was started).
  static TimeSpan TimeLeft();
  // Whole milliseconds and whole seconds (truncated) since Jan1St1970.
  static std::int64_t CurrentTimeMillis();
  static std::int64_t CurrentTimeSecond();

 private:
  static platform::SystemTime timeStarted;
  static TimeSpan totalTime;
};

}  // namespace corbelin
