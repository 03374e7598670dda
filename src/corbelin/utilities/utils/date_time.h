#pragma once
// A calendar date-time reading with millisecond resolution, and whether it
// is a UTC reading, a device-local one or unspecified. The reading is held
// as its wall-clock fields counted as if they were UTC, so a local
// 2024-03-01 09:00 holds 2024-03-01 09:00 whatever the device's offset.

#include <chrono>
#include <cstdint>

namespace corbelin {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
  using Milliseconds = std::chrono::sys_time<std::chrono::milliseconds>;

  Milliseconds value{};
  DateTimeKind kind = DateTimeKind::Unspecified;

  // From calendar fields; out-of-range fields are normalised by the
  // calendar arithmetic, not rejected.
  static DateTime FromFields(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return DateTime{Milliseconds{date} + hours{hour} + minutes{minute} + seconds{second}, kind};
  }

  std::chrono::year_month_day Date() const {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(value)};
  }

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A wall-clock reading with its offset from UTC.
struct DateTimeOffset {
  DateTime::Milliseconds wallClock{};
  std::chrono::minutes offset{0};

  // The instant it stands for.
  DateTime::Milliseconds UtcInstant() const { return wallClock - offset; }

  friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
};

}  // namespace corbelin
