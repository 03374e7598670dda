/*
 * Converts date-time values to and from Unix seconds and fixed-format text, and does week, month
 * and year arithmetic on them. The calendar helpers take the wall-clock date, compute on whole
 * days, and the period starts are rebuilt through MidnightOf so that kind and offset carry over.
 * Unix seconds go through GetTimestamp, which alone branches on the kind to choose an offset. No
 * state is kept here: the current time and the device offset come from platform::CurrentClock().
 * Out-of-range numbers throw, while text that cannot be read gives an empty optional.
 */
#include "corbelin/utilities/utils/date_time_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>

#include "corbelin/utilities/errors.h"
#include "platform/loop/clock.h"

namespace corbelin {
namespace {

using namespace std::chrono;
using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;

constexpr std::int64_t kMinUnixSeconds = -62135596800;  // 0001-01-01 00:00:00
constexpr std::int64_t kMaxUnixSeconds = 253402300799;  // 9999-12-31 23:59:59

// Shifting the day of the year by January 1st's weekday makes the division step on Sundays. In
// 2024 January 1st is a Monday (1): Saturday the 6th gives (5 + 1) / 7 + 1 = 1 and Sunday the 7th
// gives (6 + 1) / 7 + 1 = 2. The highest result, 54, needs a leap year that starts on a Saturday:
// (365 + 6) / 7 + 1.
int WeekOfYear(const year_month_day& date) {
  const sys_days day{date};
  const sys_days january1{date.year() / January / 1};
  const int dayOfYear = static_cast<int>((day - january1).count());  // 0-based
  const int january1Weekday = static_cast<int>(weekday{january1}.c_encoding());  // Sunday 0
  return (dayOfYear + january1Weekday) / 7 + 1;
}

// Midnight of `date`, of the kind and offset of `like`.
DateTime MidnightOf(const year_month_day& date, const DateTime& like) {
  // The offset is copied from `like` and not looked up for the new date, so the start of a year
  // keeps the offset of the day it was derived from.
  return DateTime::FromFields(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                              static_cast<unsigned>(date.day()), 0, 0, 0, like.Kind(), like.Offset());
}

// Reads a whole number of 1 to `maxDigits` digits at `at`, moving past it.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, int maxDigits) {
  int value = 0;
  const char* first = text.data() + at;
  // The window ends at `maxDigits` or at the end of the text, whichever is nearer. Digits beyond
  // it stay unread, so "123/" read with a limit of 2 gives 12 and the following Expect fails on
  // "3".
  const char* last = text.data() + std::min(text.size(), at + static_cast<std::size_t>(maxDigits));
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars accepts a leading minus, so signs are refused here. The error test must come first:
  // with no text left it is already set, and `*first` is then not read. On failure `at` has not
  // moved.
  if (error != std::errc() || end == first || *first == '-' || *first == '+') return std::nullopt;
  at += static_cast<std::size_t>(end - first);
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

DateTimeOffset DateTimeExtensions::GetTimestamp(const DateTime& dateTime) {
  // A local value knows the offset it was read with; an unspecified one is
  // taken as read on the device's clock now.
  if (dateTime.Kind() == DateTimeKind::Unspecified) {
    return DateTimeOffset{dateTime.Wall(), platform::CurrentClock().LocalOffset()};
  }
  return DateTimeOffset{dateTime.Wall(), dateTime.Offset()};
}

std::int64_t DateTimeExtensions::GetTimestampInSecond(const DateTime& dateTime) {
  // Flooring rounds toward the past on both sides of 1970: half a second before the epoch gives
  // -1, where truncation would give 0.
  return floor<seconds>(GetTimestamp(dateTime).UtcInstant()).time_since_epoch().count();
}

DateTime DateTimeExtensions::ToDateTime(std::int64_t seconds) {
  // Both bounds are accepted. The check comes before the conversion to the date-time's own tick
  // unit, so an extreme count never reaches that arithmetic.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    throw ArgumentOutOfRangeError("seconds", std::to_string(seconds));
  }
  return DateTime::FromWall(DateTime::WallTime(std::chrono::seconds{seconds}), DateTimeKind::Utc);
}

std::int64_t DateTimeExtensions::GetCurrentTimestampInSecond() {
  return floor<std::chrono::seconds>(platform::CurrentClock().UtcNow()).time_since_epoch().count();
}

std::int64_t DateTimeExtensions::GetCurrentTimestampInMilliSecond() {
  return floor<milliseconds>(platform::CurrentClock().UtcNow()).time_since_epoch().count();
}

std::string DateTimeExtensions::ToFormatDateTime(const DateTime& dateTime) {
  // The day comes first here and the month first in ToInvariantGeneralString: 5 March 2024 is
  // 05/03/2024 here and 03/05/2024 there.
  const year_month_day date = dateTime.Date();
  return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                     static_cast<int>(date.year()));
}

int DateTimeExtensions::GetWeekIndexOfYear(const DateTime& dateTime) { return WeekOfYear(dateTime.Date()); }

std::int64_t DateTimeExtensions::GetWeekIndexFromStart(const DateTime& dateTime) {
  // 0001-01-01 is a Monday, so this index steps at midnight on Mondays, while WeekOfYear steps on
  // Sundays. The first seven days have index 0 and 0001-01-08 has index 1.
  const DateTime::WallTime start{local_days{year{1} / January / 1}};
  constexpr DateTime::Ticks kWeek = weeks{1};
  return (dateTime.Wall() - start) / kWeek;  // integer division truncates toward zero
}

int DateTimeExtensions::GetTotalWeeksOfMonth(int year, int month) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("year", std::to_string(year));
  // The range is checked before the cast to unsigned below, which would turn a negative month into
  // a large positive one.
  if (month < 1 || month > 12) throw ArgumentOutOfRangeError("month", std::to_string(month));
  const std::chrono::year y{year};
  const std::chrono::month m{static_cast<unsigned>(month)};
  const year_month_day first{y / m / 1};
  const year_month_day last{y / m / std::chrono::last};
  // Both days lie in the same year, so their week numbers can be subtracted. March 2024 runs from
  // a Friday in week 9 to a Sunday in week 14, which gives 14 - 9 + 1 = 6.
  return WeekOfYear(last) - WeekOfYear(first) + 1;
}

std::string DateTimeExtensions::ToInvariantGeneralString(const DateTime& dateTime) {
  const year_month_day date = dateTime.Date();
  // Flooring to the day keeps the time of day non-negative before 1970 too: one hour before the
  // epoch is 23:00 of the previous day. Any fraction of a second is left out of the text.
  const auto sinceMidnight = dateTime.Wall() - floor<days>(dateTime.Wall());
  const hh_mm_ss<DateTime::Ticks> time{sinceMidnight};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

// The fields are read strictly left to right through the shared position `at`, and the first
// mismatch ends the parse. The digit counts are upper limits, so a year written "24" is read as
// year 24, not 2024.
std::optional<DateTime> DateTimeExtensions::ParseInvariantGeneralString(std::string_view text, DateTimeKind kind) {
  std::size_t at = 0;
  const auto month = ReadNumber(text, at, 2);
  if (!month || !Expect(text, at, '/')) return std::nullopt;
  const auto day = ReadNumber(text, at, 2);
  if (!day || !Expect(text, at, '/')) return std::nullopt;
  const auto yearValue = ReadNumber(text, at, 4);
  if (!yearValue || !Expect(text, at, ' ')) return std::nullopt;
  const auto hour = ReadNumber(text, at, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  const auto minute = ReadNumber(text, at, 2);
  if (!minute || !Expect(text, at, ':')) return std::nullopt;
  const auto second = ReadNumber(text, at, 2);
  // The position must have reached the end, so trailing text, even a single space, is refused.
  if (!second || at != text.size()) return std::nullopt;
  const year_month_day date{std::chrono::year{*yearValue}, std::chrono::month{static_cast<unsigned>(*month)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  // ok() refuses days such as 02/30 but accepts year 0, hence the separate test. Years above 9999
  // cannot occur because at most four digits are read.
  if (!date.ok() || *yearValue < 1 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return DateTime::FromFields(*yearValue, static_cast<unsigned>(*month), static_cast<unsigned>(*day), *hour, *minute,
                              *second, kind);
}

// [SECTION] Period starts

DateTime DateTimeExtensions::GetFirstDayOfWeek(const DateTime& dateTime, weekday firstDayOfWeek) {
  const sys_days day{dateTime.Date()};
  // The difference is negative when the week's first day has the higher number, and adding 7 wraps
  // it into 0 to 6. With Monday (1) as first day, Sunday 2024-02-18 gives 0 - 1 + 7 = 6 days back,
  // to the 12th. Subtracting on sys_days lets the result fall in the previous month or year.
  int back = static_cast<int>(weekday{day}.c_encoding()) - static_cast<int>(firstDayOfWeek.c_encoding());
  if (back < 0) back += 7;
  return MidnightOf(year_month_day{day - days{back}}, dateTime);
}

DateTime DateTimeExtensions::GetFirstDayOfWeek(const DateTime& dateTime) { return GetFirstDayOfWeek(dateTime, Sunday); }

DateTime DateTimeExtensions::GetFirstDayOfMonth(const DateTime& dateTime) {
  const year_month_day date = dateTime.Date();
  return MidnightOf(date.year() / date.month() / 1, dateTime);
}

DateTime DateTimeExtensions::GetFirstDayOfYear(const DateTime& dateTime) {
  return MidnightOf(dateTime.Date().year() / January / 1, dateTime);
}

double DateTimeExtensions::WallSecondsBetween(const DateTime& from, const DateTime& to) {
  return std::chrono::duration<double>(to.Wall() - from.Wall()).count();
}

}  // namespace corbelin
