#pragma once
// A date and time of day (100-nanosecond steps, years 1 to 9999) that keeps
// its kind, as stored records need:
// - Utc: a UTC reading;
// - Local: a local wall-clock reading together with its offset from UTC;
// - Unspecified: a reading on no particular clock.
//
// Text form (ISO 8601): "2024-02-15T18:32:17.25Z" for UTC,
// "2024-02-15T20:32:17.25+02:00" for local, "2024-02-15T18:32:17.25" for
// unspecified; the fraction has up to seven digits, trailing zeros dropped,
// and is left out when zero. Reading keeps the written offset: a local
// value comes back at the same instant and the same wall-clock reading.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/loop/clock.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  using WallTime = std::chrono::local_time<Ticks>;

  // 0001-01-01T00:00:00, unspecified.
  DateTime();

  // The UTC reading of an instant.
  static DateTime Utc(SystemTime instant);
  // The wall-clock reading of an instant at `offset` from UTC (within
  // plus or minus 23:59, as the text form can hold).
  static DateTime Local(SystemTime instant, std::chrono::minutes offset);
  // A reading on no particular clock.
  static DateTime Unspecified(WallTime wall);
  // A reading of the given kind; `offset` is a local reading's offset from
  // UTC (as for Local) and is ignored, taken as zero, for the other kinds.
  // Serves readings outside the range of SystemTime (years 1 to 9999).
  static DateTime FromWall(WallTime wall, DateTimeKind kind, std::chrono::minutes offset = {});
  // From calendar fields, as FromWall. `month` must be 1 to 12; a day past
  // the month's end carries into the next month, and the time fields add
  // as durations.
  static DateTime FromFields(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified,
                             std::chrono::minutes offset = {});
  // Now, from the loop's clock (so tests can fix it).
  static DateTime UtcNow(const Clock& clock) { return Utc(clock.UtcNow()); }
  static DateTime LocalNow(const Clock& clock) { return Local(clock.UtcNow(), clock.LocalOffset()); }

  DateTimeKind Kind() const { return kind_; }
  // The reading on the clock of its kind.
  WallTime Wall() const { return wall_; }
  // The calendar date of the reading.
  std::chrono::year_month_day Date() const;
  // Offset from UTC: zero unless local.
  std::chrono::minutes Offset() const { return offset_; }
  // The instant of a UTC or local value; none if unspecified or outside SystemTime (1677 to 2262).
  std::optional<SystemTime> Instant() const;

  std::string ToIso8601() const;
  // None when `text` is not in the form above or names no real date.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  DateTime(WallTime wall, DateTimeKind kind, std::chrono::minutes offset);

  WallTime wall_;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  std::chrono::minutes offset_{0};
};

// Written as its ISO 8601 text; reading other text is a JsonError.
void to_json(nlohmann::json& json, const DateTime& value);
void from_json(const nlohmann::json& json, DateTime& value);

}  // namespace platform
