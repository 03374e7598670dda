/*
 * Pins the exact text that a set of static formatting functions produce for elapsed times,
 * countdown labels, clock strings and short spans. Apart from the test on dates, each test keeps
 * its inputs beside the expected text in a table and runs one loop over it, so a new boundary is a
 * new row. Functions that take a label are judged by the text left in it, the others by the string
 * they return. Only the test that counts from a date builds a frame loop, over a manual clock,
 * because its result depends on the current time.
 */
#include "corbelin/screenflow/utilities/format_number_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/date_time.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kMinuteSeconds = 60;
constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 86400;

// The largest whole unit is shown and the rest is cut off: 150 s gives 2 minutes, 5400 s gives 1
// hour and 36 hours give 1 day. Days are the last unit, so 400 days stay days. A negative age
// reads like an age of zero.
TEST(FormatNumberHelperTest, ConvertToTimeElapsedPicksUnitAndPlural) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0 minutes ago"},
      {30, "0 minute ago"},
      {90, "1 minute ago"},
      {119, "1 minute ago"},
      {120, "2 minutes ago"},
      {150, "2 minutes ago"},
      {59 * kMinuteSeconds + 59, "59 minutes ago"},
      {kHourSeconds, "1 hour ago"},
      {5400, "1 hour ago"},
      {2 * kHourSeconds, "2 hours ago"},
      {23 * kHourSeconds + 59 * kMinuteSeconds, "23 hours ago"},
      {kDaySeconds, "1 day ago"},
      {36 * kHourSeconds, "1 day ago"},
      {2 * kDaySeconds, "2 days ago"},
      {400 * kDaySeconds, "400 days ago"},
      {-30, "0 minutes ago"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumberHelper::ConvertToTimeElapsed(c.seconds), c.text) << c.seconds << " s";
  }
}

TEST(FormatNumberHelperTest, ConvertToTimeElapsedOfADateCountsFromNow) {
  // The helper is passed no clock, so the loop built over this manual clock is what ties its
  // current time to the test's. The clock is not advanced, which keeps the ages below exact.
  auto clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop(clock);
  const platform::SystemTime now = clock->UtcNow();
  EXPECT_EQ(FormatNumberHelper::ConvertToTimeElapsed(platform::DateTime::Utc(now - 150s)), "2 minutes ago");
  EXPECT_EQ(FormatNumberHelper::ConvertToTimeElapsed(platform::DateTime::Utc(now - 36h)), "1 day ago");
  // Fractions of a second are dropped, not rounded up.
  EXPECT_EQ(FormatNumberHelper::ConvertToTimeElapsed(platform::DateTime::Utc(now - 119900ms)), "1 minute ago");
}

// The label forms, by (current, end) in milliseconds.
TEST(FormatNumberHelperTest, RemainingTimeLabels) {
  using Setter = std::function<void(platform::Text&, double, double)>;
  // A bare function name converts to a Setter only while it has a single overload. The form with a
  // prefix takes a fourth argument and therefore needs a lambda.
  const Setter remain = &FormatNumberHelper::SetTimeRemain;
  const Setter hhmmss = &FormatNumberHelper::SetTimeRemainWithHHMMSS;
  const Setter ddhhmmss = [](platform::Text& label, double current, double end) {
    FormatNumberHelper::SetTimeRemainWithDDHHMMSS(label, current, end, "Ends in ");
  };
  // A function pointer does not carry default arguments, so leaving out the prefix takes a lambda
  // too.
  const Setter ddNoPrefix = [](platform::Text& label, double current, double end) {
    FormatNumberHelper::SetTimeRemainWithDDHHMMSS(label, current, end);
  };
  constexpr double kMs = 1000.0;
  // Neighbouring doubles of this size lie about 0.0002 ms apart, so fractions such as 1999.6
  // survive being added here and subtracted again by the setter.
  const double start = 1.7e12;
  struct Case {
    const char* name;
    Setter set;
    double left;  // milliseconds
    const char* text;
  };
  // The forms differ above a day: 26 hours wrap to 02 in the first, stay 26h in the second, and
  // the third splits off days, so 3d4h is 76h (3 * 24 + 4) in one and 03d:04h in the other. 999 ms
  // still shows 0 seconds while 1999.6 ms shows 2, which fits rounding to whole milliseconds
  // before cutting to seconds.
  const std::vector<Case> cases = {
      {"remain 26h", remain, 26 * kHourSeconds * kMs, "02:00:00"},
      {"remain 1h2m3s", remain, (kHourSeconds + 2 * kMinuteSeconds + 3) * kMs, "01:02:03"},
      {"remain 0", remain, 0, "00:00:00"},
      {"remain past", remain, -5 * kMs, "00:00:00"},
      {"remain 999ms", remain, 999, "00:00:00"},
      {"remain 1.9996s", remain, 1999.6, "00:00:02"},
      {"hhmmss 26h", hhmmss, 26 * kHourSeconds * kMs, "26h:00m:00s"},
      {"hhmmss 3d4h5m6s", hhmmss, (3 * kDaySeconds + 4 * kHourSeconds + 5 * kMinuteSeconds + 6) * kMs, "76h:05m:06s"},
      {"hhmmss past", hhmmss, -1, "00h:00m:00s"},
      {"ddhhmmss 3d4h5m6s", ddhhmmss, (3 * kDaySeconds + 4 * kHourSeconds + 5 * kMinuteSeconds + 6) * kMs, "Ends in 03d:04h:05m:06s"},
      {"ddhhmmss 123d", ddhhmmss, 123 * kDaySeconds * kMs, "Ends in 123d:00h:00m:00s"},
      {"ddhhmmss past drops the prefix", ddhhmmss, -kMs, "00d:00h:00m:00s"},
      {"ddhhmmss without prefix", ddNoPrefix, 59 * kMs, "00d:00h:00m:59s"},
  };
  for (const Case& c : cases) {
    // The label starts with other text, so a setter that leaves it untouched fails.
    platform::Text label("old");
    c.set(label, start, start + c.left);
    EXPECT_EQ(label.GetText(), c.text) << c.name;
  }
}

// The input is in seconds, not milliseconds, and hours wrap at a day: 26 h and 5 s give 02:00:05.
// A negative value is shown as zero behind its prefix, whereas the day form above drops the prefix
// once the time is past.
TEST(FormatNumberHelperTest, FormatNumberToMMHHDDKeepsThePrefixEvenWhenNegative) {
  struct Case {
    double seconds;
    const char* prefix;
    const char* text;
  };
  const std::vector<Case> cases = {
      {3723, "", "01:02:03"},
      {26 * kHourSeconds + 5, "T-", "T-02:00:05"},
      {0, "", "00:00:00"},
      {-1, "T-", "T-00:00:00"},
  };
  for (const Case& c : cases) {
    platform::Text label;
    FormatNumberHelper::FormatNumberToMMHHDD(label, c.seconds, c.prefix);
    EXPECT_EQ(label.GetText(), c.text) << c.seconds;
  }
}

TEST(FormatNumberHelperTest, ToTimeStringOfSecondsShowsOnlyTheUnitsNeeded) {
  struct Case {
    float seconds;
    const char* delimiter;
    bool showZeroHour;
    bool showZeroMinus;
    const char* text;
  };
  // Leading zero units are left out unless a flag asks for them, and asking for the hour brings
  // the minutes with it: 5 s becomes 00:00:05 with showZeroHour alone. After whole days are
  // dropped, 24 h and 61 s have no hours left and print as 01:01. 59.9996 s rounds up to a full
  // minute, and a negative value keeps its sign.
  const std::vector<Case> cases = {
      {75, ":", false, false, "01:15"},
      {5, ":", false, false, "05"},
      {5, ":", true, false, "00:00:05"},
      {5, ":", false, true, "00:05"},
      {5, ":", true, true, "00:00:05"},
      {0, ":", false, false, "00"},
      {3725, ":", false, false, "01:02:05"},
      {3725, " - ", false, false, "01 - 02 - 05"},
      // The hours component drops whole days.
      {25 * 3600 + 61, ":", false, false, "01:01:01"},
      {24 * 3600 + 61, ":", false, false, "01:01"},
      {59.9996F, ":", false, false, "01:00"},
      {-5, ":", false, false, "-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumberHelper::ToTimeString(c.seconds, c.delimiter, c.showZeroHour, c.showZeroMinus), c.text)
        << c.seconds << " s";
  }
  // The integer forms are the float form without the flags.
  EXPECT_EQ(FormatNumberHelper::ToTimeString(75), "01:15");
  // The braces make the argument 64 bits wide, whereas the plain 75 above is an int.
  EXPECT_EQ(FormatNumberHelper::ToTimeString(std::int64_t{3725}, "."), "01.02.05");
}

TEST(FormatNumberHelperTest, ToTimeStringOfASpanShowsTheTwoLargestUnits) {
  const TimeSpan daysHours = 2 * 24h + 5h;
  const TimeSpan hoursMinutes = 3h + 7min;
  const TimeSpan minutesSeconds = 4min + 9s;
  struct Case {
    bool useSemiColon;
    bool space;
    const char* daysAndHours;
    const char* hoursAndMinutes;
    const char* minutesAndSeconds;
  };
  // A colon replaces the first unit's letter and also removes the last one, and the space follows
  // whatever separates the two numbers.
  const std::vector<Case> cases = {
      {false, false, "02d05h", "03h07m", "04m09s"},
      {false, true, "02d 05h", "03h 07m", "04m 09s"},
      {true, false, "02:05", "03:07", "04:09"},
      {true, true, "02: 05", "03: 07", "04: 09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "useSemiColon " << c.useSemiColon << ", space " << c.space);
    EXPECT_EQ(FormatNumberHelper::ToTimeString(daysHours, c.useSemiColon, c.space), c.daysAndHours);
    EXPECT_EQ(FormatNumberHelper::ToTimeString(hoursMinutes, c.useSemiColon, c.space), c.hoursAndMinutes);
    EXPECT_EQ(FormatNumberHelper::ToTimeString(minutesSeconds, c.useSemiColon, c.space), c.minutesAndSeconds);
  }
  // Boundaries: a whole day, a whole hour, nothing; three-digit days stay whole.
  EXPECT_EQ(FormatNumberHelper::ToTimeString(TimeSpan(24h)), "01d00h");
  // One second short of a day is still shown in hours and minutes; the 59 seconds are cut off, not
  // rounded up to the next unit.
  EXPECT_EQ(FormatNumberHelper::ToTimeString(TimeSpan(23h + 59min + 59s)), "23h59m");
  EXPECT_EQ(FormatNumberHelper::ToTimeString(TimeSpan(59min + 59s)), "59m59s");
  EXPECT_EQ(FormatNumberHelper::ToTimeString(TimeSpan::zero()), "00m00s");
  // Two digits are a minimum width, not a limit.
  EXPECT_EQ(FormatNumberHelper::ToTimeString(TimeSpan(120 * 24h + 1h)), "120d01h");
}

TEST(FormatNumberHelperTest, ToShortTimeStringNamesTheLargestNonZeroUnit) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Smaller units are ignored, so 1 min 59 s is 1 minute and 29 hours are 1 day. Zero takes the
  // singular, as one does.
  const std::vector<Case> cases = {
      {0s, "0 second"},
      {1s, "1 second"},
      {59s, "59 seconds"},
      {1min + 59s, "1 minute"},
      {2min, "2 minutes"},
      {1h + 59min, "1 hour"},
      {5h, "5 hours"},
      {24h + 5h, "1 day"},
      {3 * 24h, "3 days"},
      {48h + 1s, "2 days"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumberHelper::ToShortTimeString(c.span), c.text) << c.span.count();
  }
}

}  // namespace
}  // namespace corbelin
