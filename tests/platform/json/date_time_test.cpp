/*
 * Checks DateTime, which holds a wall-clock reading together with its kind: UTC, local with an
 * offset, or unspecified. Readings are built from instants, calendar fields, a clock or ISO 8601
 * text, and turned back into text, JSON or an instant. The instant is the wall reading less the
 * offset; it is absent for unspecified readings and for those outside the range of SystemTime.
 * Calendar fields that are too large carry over, whereas parsing refuses them.
 */
#include "platform/json/date_time.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {
namespace {

using namespace std::chrono;

// 2024-02-15T18:32:17 UTC
const SystemTime kInstant = sys_days(year(2024) / February / 15) + hours(18) + minutes(32) +
                            seconds(17);

TEST(DateTimeTest, TextKeepsTheKindAndRoundTrips) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // Fractions lose their trailing zeros and go down to 100 ns, the seventh digit. Local text shows
  // the shifted wall time: 18:32:17 less 5:30 is 13:02:17, and less 19 hours it falls on the day
  // before.
  const Case cases[] = {
      {DateTime::Utc(kInstant), "2024-02-15T18:32:17Z"},
      {DateTime::Utc(kInstant + milliseconds(250)), "2024-02-15T18:32:17.25Z"},
      {DateTime::Utc(kInstant + nanoseconds(100)), "2024-02-15T18:32:17.0000001Z"},
      {DateTime::Local(kInstant, hours(2)), "2024-02-15T20:32:17+02:00"},
      {DateTime::Local(kInstant, -(hours(5) + minutes(30))), "2024-02-15T13:02:17-05:30"},
      {DateTime::Local(kInstant, hours(-19)), "2024-02-14T23:32:17-19:00"},
      {DateTime::Unspecified(DateTime::WallTime(local_days(year(2024) / February / 29))),
       "2024-02-29T00:00:00"},
      {DateTime(), "0001-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIso8601(), c.text);
    const auto back = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
    EXPECT_EQ(nlohmann::json(c.value).get<DateTime>(), c.value) << c.text;
  }
}

TEST(DateTimeTest, UtcAndLocalReadingsOfOneInstantAgree) {
  const auto local = DateTime::Local(kInstant, hours(9));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Instant(), kInstant);
  EXPECT_EQ(DateTime::Utc(kInstant).Instant(), kInstant);
  // An unspecified reading has no offset to subtract, so the same wall time names no instant.
  EXPECT_FALSE(DateTime::Unspecified(local.Wall()).Instant().has_value());

  ManualClock clock(kInstant);
  // -180 minutes turns 18:32:17 UTC into 15:32:17 local; UtcNow leaves the offset out.
  clock.SetLocalOffset(minutes(-180));
  EXPECT_EQ(DateTime::LocalNow(clock).ToIso8601(), "2024-02-15T15:32:17-03:00");
  EXPECT_EQ(DateTime::UtcNow(clock).ToIso8601(), "2024-02-15T18:32:17Z");
}

// SystemTime holds nanoseconds in 64 bits: readings past its ends have no
// instant instead of a wrapped one.
TEST(DateTimeTest, ReadingsOutsideTheNanosecondClockHaveNoInstant) {
  // Rounded inwards, up for the earliest and down for the latest, since the ends of SystemTime
  // need not fall on a whole tick. Rounding outwards could give an edge that has no instant.
  const DateTime::Ticks earliest = ceil<DateTime::Ticks>(SystemTime::min().time_since_epoch());
  const DateTime::Ticks latest = floor<DateTime::Ticks>(SystemTime::max().time_since_epoch());
  const DateTime::Ticks tick{1};
  auto utc = [](DateTime::Ticks sinceEpoch) { return DateTime::FromWall(DateTime::WallTime(sinceEpoch), DateTimeKind::Utc); };
  struct Case {
    const char* name;
    DateTime value;
    std::optional<SystemTime> instant;
  };
  // A 64-bit nanosecond count starts at about 1677-09-21T00:12:43.145 UTC, so second 43 lies
  // before the edge and second 44 after it. Offsets are subtracted: the latest wall reading at
  // +01:00 is an hour inside the limit, at -01:00 an hour past it.
  const Case cases[] = {
      {"earliest", utc(earliest), SystemTime(duration_cast<nanoseconds>(earliest))},
      {"a tick before the earliest", utc(earliest - tick), std::nullopt},
      {"latest", utc(latest), SystemTime(duration_cast<nanoseconds>(latest))},
      {"a tick after the latest", utc(latest + tick), std::nullopt},
      {"the default reading as UTC", DateTime::FromWall(DateTime().Wall(), DateTimeKind::Utc), std::nullopt},
      {"year 9999", DateTime::FromFields(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc), std::nullopt},
      {"year 1677 before the edge", DateTime::FromFields(1677, 9, 21, 0, 12, 43, DateTimeKind::Utc), std::nullopt},
      {"year 1677 after the edge", DateTime::FromFields(1677, 9, 21, 0, 12, 44, DateTimeKind::Utc),
       SystemTime(sys_days(year(1677) / September / 21) + minutes(12) + seconds(44))},
      // The offset decides: the same wall reading is in range east of UTC
      // and past the end west of it.
      {"latest wall at +01:00", DateTime::FromWall(DateTime::WallTime(latest), DateTimeKind::Local, hours(1)),
       SystemTime(duration_cast<nanoseconds>(latest - hours(1)))},
      {"latest wall at -01:00", DateTime::FromWall(DateTime::WallTime(latest), DateTimeKind::Local, hours(-1)),
       std::nullopt},
      {"earliest wall at -01:00", DateTime::FromWall(DateTime::WallTime(earliest), DateTimeKind::Local, hours(-1)),
       SystemTime(duration_cast<nanoseconds>(earliest + hours(1)))},
      {"earliest wall at +01:00", DateTime::FromWall(DateTime::WallTime(earliest), DateTimeKind::Local, hours(1)),
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.Instant(), c.instant) << c.name;

  // Parsing succeeds although year 1 is far outside the nanosecond range; only the conversion to
  // an instant has no result.
  const auto parsed = DateTime::ParseIso8601("0001-01-01T00:00:00Z");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_FALSE(parsed->Instant().has_value());
  EXPECT_EQ(parsed->ToIso8601(), "0001-01-01T00:00:00Z") << "the reading itself is kept";
}

TEST(DateTimeTest, CalendarFieldsBuildReadingsOfEachKind) {
  struct Case {
    DateTime value;
    const char* text;
    year_month_day date;
  };
  // 2023 has no 29 February, so that becomes 1 March; 24:00:01 on 31 December becomes 00:00:01 on
  // 1 January of the next year.
  const Case cases[] = {
      {DateTime::FromFields(2024, 2, 15, 18, 32, 17, DateTimeKind::Utc), "2024-02-15T18:32:17Z",
       year(2024) / February / 15},
      {DateTime::FromFields(2024, 2, 15, 20, 32, 17, DateTimeKind::Local, hours(2)),
       "2024-02-15T20:32:17+02:00", year(2024) / February / 15},
      // The offset belongs to local readings only.
      {DateTime::FromFields(2024, 2, 15, 0, 0, 0, DateTimeKind::Unspecified, hours(2)),
       "2024-02-15T00:00:00", year(2024) / February / 15},
      // Days past the month's end and time fields past their range carry over.
      {DateTime::FromFields(2023, 2, 29), "2023-03-01T00:00:00", year(2023) / March / 1},
      {DateTime::FromFields(2024, 12, 31, 24, 0, 1), "2025-01-01T00:00:01", year(2025) / January / 1},
      {DateTime::FromFields(1, 1, 1), "0001-01-01T00:00:00", year(1) / January / 1},
      {DateTime::FromFields(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59", year(9999) / December / 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToIso8601(), c.text);
    EXPECT_EQ(c.value.Date(), c.date) << c.text;
  }
  EXPECT_EQ(DateTime::FromFields(2024, 2, 15, 18, 32, 17, DateTimeKind::Utc), DateTime::Utc(kInstant));
  // The wall reading holds the local time, 20:32:17, so the offset must be passed again to get an
  // equal value.
  EXPECT_EQ(DateTime::FromWall(DateTime::Local(kInstant, hours(2)).Wall(), DateTimeKind::Local, hours(2)),
            DateTime::Local(kInstant, hours(2)));
  EXPECT_EQ(DateTime::FromFields(1, 1, 1), DateTime());
}

TEST(DateTimeTest, MalformedTextIsRefused) {
  // Near misses of the accepted form: missing parts, a space for the T, fields out of range, a
  // fraction with no digits or eight, trailing text, and offsets that are too large or lack the
  // colon. FromFields would carry 30 February into March, but text has to name a real date.
  for (const char* text :
       {"", "2024-02-15", "2024-02-15T18:32", "2024-02-15 18:32:17", "2024-02-30T00:00:00",
        "2023-02-29T00:00:00", "2024-13-01T00:00:00", "0000-01-01T00:00:00", "2024-02-15T24:00:00",
        "2024-02-15T18:60:00", "2024-02-15T18:32:60", "2024-02-15T18:32:17.",
        "2024-02-15T18:32:17.12345678", "2024-02-15T18:32:17Z ", "2024-02-15T18:32:17+24:00",
        "2024-02-15T18:32:17+02:60", "2024-02-15T18:32:17+0200", "2024-2-15T18:32:17"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
  }
  // A wrong JSON type and text that does not parse both surface as JsonError.
  EXPECT_THROW(nlohmann::json(1700000000).get<DateTime>(), JsonError);
  EXPECT_THROW(nlohmann::json("yesterday").get<DateTime>(), JsonError);
}

}  // namespace
}  // namespace platform
