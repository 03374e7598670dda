/*
 * Stores a date-time as the wall-clock reading plus a kind and an offset, and derives the instant
 * from them on demand. The factories build readings from instants, wall times or separate fields;
 * ToIso8601 and ParseIso8601 carry reading, kind and offset through text. The JSON functions at
 * the end use that same text form and report bad input as JsonError.
 */
#include "platform/json/date_time.h"

#include <fmt/format.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;

DateTime::WallTime FirstDay() {
  return DateTime::WallTime(local_days(year(1) / January / 1));
}

// Reads exactly `count` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t& pos, int count) {
  if (pos + static_cast<std::size_t>(count) > text.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < count; ++i, ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime::DateTime() : wall_(FirstDay()) {}

DateTime::DateTime(WallTime wall, DateTimeKind kind, std::chrono::minutes offset)
    : wall_(wall), kind_(kind), offset_(offset) {}

DateTime DateTime::Utc(SystemTime instant) {
  // floor rather than a plain cast, which would round times before 1970 forward: 50 ns before the
  // epoch becomes tick -1, not 0.
  const auto ticks = floor<Ticks>(instant.time_since_epoch());
  return DateTime(WallTime(ticks), DateTimeKind::Utc, minutes(0));
}

DateTime DateTime::Local(SystemTime instant, std::chrono::minutes offset) {
  // The offset is added here and subtracted again in Instant: 12:00 UTC at +120 minutes is stored
  // as 14:00.
  const auto ticks = floor<Ticks>(instant.time_since_epoch()) + offset;
  return DateTime(WallTime(ticks), DateTimeKind::Local, offset);
}

DateTime DateTime::Unspecified(WallTime wall) {
  return DateTime(wall, DateTimeKind::Unspecified, minutes(0));
}

DateTime DateTime::FromWall(WallTime wall, DateTimeKind kind, std::chrono::minutes offset) {
  // Only Local keeps an offset, so Instant can subtract it without looking at which of the other
  // kinds it has.
  return DateTime(wall, kind, kind == DateTimeKind::Local ? offset : minutes(0));
}

DateTime DateTime::FromFields(int year, unsigned month, unsigned day, int hour, int minute,
                              int second, DateTimeKind kind, std::chrono::minutes offset) {
  // Counting days from the first of the month lets a day past the end roll over: April 31 becomes
  // May 1, and day 0 the last day of the month before. Hours, minutes and seconds carry likewise.
  // The month has no such carry and must be 1 to 12.
  const local_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(1)};
  const WallTime wall = WallTime(date + days(day) - days(1)) + hours(hour) + minutes(minute) +
                        seconds(second);
  return FromWall(wall, kind, offset);
}

year_month_day DateTime::Date() const { return year_month_day(floor<days>(wall_)); }

std::optional<SystemTime> DateTime::Instant() const {
  if (kind_ == DateTimeKind::Unspecified) return std::nullopt;
  const Ticks sinceEpoch = wall_.time_since_epoch() - offset_;
  // SystemTime counts nanoseconds in 64 bits, so it spans only about 292
  // years either side of 1970 (1677-09-21T00:12:43.1452242Z to
  // 2262-04-11T23:47:16.8547758Z on the tick scale); a reading past either
  // end, such as the default value's, has no instant.
  constexpr Ticks kEarliest = ceil<Ticks>(SystemTime::min().time_since_epoch());
  constexpr Ticks kLatest = floor<Ticks>(SystemTime::max().time_since_epoch());
  // Compared in ticks, before the cast: converting an out-of-range reading to nanoseconds first
  // would already overflow. The limits are rounded inward for the same reason.
  if (sinceEpoch < kEarliest || sinceEpoch > kLatest) return std::nullopt;
  return SystemTime(duration_cast<SystemTime::duration>(sinceEpoch));
}

std::string DateTime::ToIso8601() const {
  // Rounds down also before 1970, so the time of day left over is never negative.
  const auto day = floor<days>(wall_);
  const year_month_day date(day);
  const hh_mm_ss<Ticks> time(wall_ - day);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()),
                                 static_cast<unsigned>(date.day()), time.hours().count(),
                                 time.minutes().count(), time.seconds().count());
  if (const auto fraction = time.subseconds().count(); fraction != 0) {
    // Padding to seven digits keeps the place value: 1200 ticks become 0001200 and then .00012.
    // The fraction is not zero here, so a digit is left after trimming.
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  switch (kind_) {
    case DateTimeKind::Utc:
      text += "Z";
      break;
    case DateTimeKind::Local: {
      const auto total = offset_.count();
      // The sign is split off so that hours and minutes both print positive: -330 gives -05:30.
      const auto magnitude = total < 0 ? -total : total;
      text += fmt::format("{}{:02}:{:02}", total < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
      break;
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return text;
}

// Accepts one strict layout with fixed field widths and an optional fraction and zone; anything
// left over at the end fails the parse.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  std::size_t pos = 0;
  const auto y = Digits(text, pos, 4);
  if (!y || !Expect(text, pos, '-')) return std::nullopt;
  const auto mo = Digits(text, pos, 2);
  if (!mo || !Expect(text, pos, '-')) return std::nullopt;
  const auto d = Digits(text, pos, 2);
  if (!d || !Expect(text, pos, 'T')) return std::nullopt;
  const auto h = Digits(text, pos, 2);
  if (!h || !Expect(text, pos, ':')) return std::nullopt;
  const auto mi = Digits(text, pos, 2);
  if (!mi || !Expect(text, pos, ':')) return std::nullopt;
  const auto s = Digits(text, pos, 2);
  if (!s) return std::nullopt;

  const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                            day(static_cast<unsigned>(*d))};
  // Nothing rolls over here, unlike in FromFields: February 30, hour 24 and second 60 are all
  // refused.
  if (*y < 1 || !date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    // Each digit is worth a tenth of the one before. For .25, 2 x 1,000,000 plus 5 x 100,000 makes
    // 2,500,000 ticks. An eighth digit would be finer than a tick and fails the parse instead of
    // being rounded.
    std::int64_t scale = kTicksPerSecond;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
      if (++digits > 7) return std::nullopt;
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
  }

  const WallTime wall = WallTime(local_days(date)) + hours(*h) + minutes(*mi) + seconds(*s) +
                        Ticks(fraction);
  if (pos == text.size()) return DateTime(wall, DateTimeKind::Unspecified, minutes(0));
  if (text[pos] == 'Z' && pos + 1 == text.size()) {
    return DateTime(wall, DateTimeKind::Utc, minutes(0));
  }
  // There is a character to read, as the end of the text was handled above. A Z with more text
  // behind it also arrives here and fails the sign check.
  const char sign = text[pos++];
  if (sign != '+' && sign != '-') return std::nullopt;
  const auto oh = Digits(text, pos, 2);
  if (!oh || !Expect(text, pos, ':')) return std::nullopt;
  const auto om = Digits(text, pos, 2);
  if (!om || pos != text.size() || *om > 59) return std::nullopt;
  if (*oh > 23) return std::nullopt;
  const int total = *oh * 60 + *om;
  // +00:00 stays Local with a zero offset and does not turn into Utc, so the kind survives writing
  // and reading back.
  return DateTime(wall, DateTimeKind::Local, minutes(sign == '-' ? -total : total));
}

void to_json(nlohmann::json& json, const DateTime& value) { json = value.ToIso8601(); }

void from_json(const nlohmann::json& json, DateTime& value) {
  // `value` is assigned only after a successful parse, so it is unchanged when this throws. JSON
  // that is not a string leaves `parsed` empty and takes the same error path.
  std::optional<DateTime> parsed;
  if (json.is_string()) parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>());
  if (!parsed) throw JsonError("not an ISO 8601 date-time: " + json.dump());
  value = *parsed;
}

}  // namespace platform
