#pragma once
// A wall-clock reading together with its offset from UTC: one instant, as
// read on a particular clock.

#include <chrono>

#include "platform/json/date_time.h"

namespace platform {

struct DateTimeOffset {
  using UtcTime = std::chrono::sys_time<DateTime::Ticks>;

  DateTime::WallTime wall{};
  std::chrono::minutes offset{0};

  // The instant it stands for (the reading minus the offset).
  UtcTime UtcInstant() const { return UtcTime((wall - offset).time_since_epoch()); }

  friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
};

}  // namespace platform
