#pragma once
// Date helpers over platform::DateTime. The culture is fixed and invariant:
// weeks start on Sunday, week 1 of a year is the week holding January 1st
// (weeks before a year's first Sunday are partial), and the date separator
// is "/". The calendar helpers read a value's wall-clock fields whatever
// its kind.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/date_time.h"
#include "platform/json/date_time_offset.h"

namespace corbelin {

class DateTimeExtensions {
 public:
  // A UTC value with offset zero; a local value with its own offset; an
  // unspecified value as device-local time with the offset of
  // platform::CurrentClock() now.
  static platform::DateTimeOffset GetTimestamp(const platform::DateTime& dateTime);
  // Unix seconds of GetTimestamp (floored to the second).
  static std::int64_t GetTimestampInSecond(const platform::DateTime& dateTime);
  // The UTC date-time of a Unix second; outside 0001-01-01 .. 9999-12-31
  // throws ArgumentOutOfRangeError for "seconds".
  static platform::DateTime ToDateTime(std::int64_t seconds);
  static std::int64_t GetCurrentTimestampInSecond();
  static std::int64_t GetCurrentTimestampInMilliSecond();
  // "dd/MM/yyyy".
  static std::string ToFormatDateTime(const platform::DateTime& dateTime);
  // 1-based week of the year, by the rules above (1 to 54).
  static int GetWeekIndexOfYear(const platform::DateTime& dateTime);
  // Whole weeks since 0001-01-01 00:00, truncated toward zero.
  static std::int64_t GetWeekIndexFromStart(const platform::DateTime& dateTime);
  // Weeks touched by the month, partial ones at both ends included (>= 1).
  // A month outside 1..12 throws ArgumentOutOfRangeError for "month"; a
  // year outside 1..9999 for "year".
  static int GetTotalWeeksOfMonth(int year, int month);
  // The invariant culture's general text of the wall-clock reading:
  // "MM/dd/yyyy HH:mm:ss" (02/15/2024 18:32:17).
  static std::string ToInvariantGeneralString(const platform::DateTime& dateTime);
  // Reads that text (one-digit month, day and hour too) as a reading of
  // `kind`; none when it is not that form or names no real date.
  static std::optional<platform::DateTime> ParseInvariantGeneralString(
      std::string_view text, platform::DateTimeKind kind = platform::DateTimeKind::Unspecified);

  // Midnight, of the same kind, of the latest day on or before `dateTime`
  // whose day of the week is `firstDayOfWeek`.
  static platform::DateTime GetFirstDayOfWeek(const platform::DateTime& dateTime, std::chrono::weekday firstDayOfWeek);
  // The same with the invariant culture's first day of the week, Sunday.
  static platform::DateTime GetFirstDayOfWeek(const platform::DateTime& dateTime);
  // The 1st of the month of `dateTime`, midnight, of the same kind.
  static platform::DateTime GetFirstDayOfMonth(const platform::DateTime& dateTime);
  // 1 January of the year of `dateTime`, midnight, of the same kind.
  static platform::DateTime GetFirstDayOfYear(const platform::DateTime& dateTime);

  // Seconds from `from` to `to` by their wall-clock readings (both read from
  // one clock, so their kinds are not compared); negative when `to` is earlier.
  static double WallSecondsBetween(const platform::DateTime& from, const platform::DateTime& to);
};

}  // namespace corbelin
