/*
 * Checks the conversions between clock readings, DateTime values, Unix timestamps, formatted dates
 * and week numbers. The fixture's manual clock stands at a fixed instant, and tests shift its
 * local offset to separate what depends on the device zone from what doesn't. The calendar tests
 * work from explicit dates and pin the boundaries, such as the first and last representable second
 * and weeks cut short by a year or month end.
 */
#include "corbelin/utilities/utils/date_time_extensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/time_utils.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {
namespace {

using namespace std::chrono;
using platform::DateTime;
using platform::DateTimeKind;

class DateTimeExtensionsTest : public ::testing::Test {
 protected:
  // The instant ends in 250 ms so that second-based results show whether the fraction is kept or
  // dropped. clock_ must stay declared before loop_, because members are built in declaration
  // order and loop_ receives the clock.
  DateTimeExtensionsTest()
      : clock_(std::make_shared<platform::ManualClock>(platform::SystemTime(milliseconds(1'700'000'000'250)))),
        loop_(clock_) {}
  std::shared_ptr<platform::ManualClock> clock_;
  platform::FrameLoop loop_;
};

TEST_F(DateTimeExtensionsTest, ClocksReadTheCurrentClock) {
  // Building the loop has made this clock the current one. The static helpers take no clock
  // argument, so the fixed values below depend on it.
  ASSERT_EQ(&platform::CurrentClock(), clock_.get());
  EXPECT_DOUBLE_EQ(TimeUtils::LocalMilliSeconds(), 1'700'000'000'250.0);
  EXPECT_DOUBLE_EQ(TimeUtils::LocalSeconds(), 1'700'000'000.25);
  EXPECT_EQ(DateTimeExtensions::GetCurrentTimestampInMilliSecond(), 1'700'000'000'250);
  // LocalSeconds keeps the fraction, while GetCurrentTimestampInSecond below drops it.
  EXPECT_EQ(DateTimeExtensions::GetCurrentTimestampInSecond(), 1'700'000'000);
  clock_->SetLocalOffset(hours(7));
  EXPECT_EQ(DateTimeExtensions::GetCurrentTimestampInSecond(), 1'700'000'000) << "Unix time is UTC";
}

TEST_F(DateTimeExtensionsTest, TimestampsTakeLocalAndUnspecifiedValuesAsDeviceLocal) {
  clock_->SetLocalOffset(hours(2));
  struct Case {
    DateTimeKind kind;
    std::int64_t seconds;
    minutes offset;
  };
  const std::vector<Case> cases = {
      {DateTimeKind::Utc, 1'700'000'000, minutes(0)},
      {DateTimeKind::Local, 1'700'000'000 - 7200, minutes(120)},
      {DateTimeKind::Unspecified, 1'700'000'000 - 7200, minutes(120)},
  };
  const DateTime utc = DateTimeExtensions::ToDateTime(1'700'000'000);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  for (const Case& c : cases) {
    // The same wall reading is reinterpreted under each kind. At an offset of two hours, a local
    // 22:13:20 is 20:13:20 UTC, which is 7200 seconds earlier than the UTC reading.
    const DateTime value = DateTime::FromWall(utc.Wall(), c.kind, clock_->LocalOffset());
    EXPECT_EQ(DateTimeExtensions::GetTimestamp(value).offset, c.offset);
    EXPECT_EQ(DateTimeExtensions::GetTimestampInSecond(value), c.seconds);
  }
}

TEST_F(DateTimeExtensionsTest, ALocalValueKeepsTheOffsetItWasReadWith) {
  clock_->SetLocalOffset(hours(2));
  const DateTime read = DateTime::LocalNow(*clock_);
  clock_->SetLocalOffset(hours(-5));  // the device moved to another zone since
  // The offset travels with the value. Applying the current -5 hours instead would move the
  // timestamp by seven hours.
  EXPECT_EQ(DateTimeExtensions::GetTimestamp(read).offset, hours(2));
  EXPECT_EQ(DateTimeExtensions::GetTimestampInSecond(read), 1'700'000'000);
}

TEST_F(DateTimeExtensionsTest, ToDateTimeRejectsInstantsOutsideTheCalendar) {
  // These are the first second of year 1 and the last second of year 9999, both in UTC.
  EXPECT_EQ(DateTimeExtensions::ToFormatDateTime(DateTimeExtensions::ToDateTime(-62135596800)), "01/01/0001");
  EXPECT_EQ(DateTimeExtensions::ToFormatDateTime(DateTimeExtensions::ToDateTime(253402300799)), "31/12/9999");
  // Two values lie one second past either end. The INT64 limits also catch a conversion that
  // overflows before it checks the range.
  for (std::int64_t bad : {std::int64_t{-62135596801}, std::int64_t{253402300800}, INT64_MAX, INT64_MIN}) {
    try {
      DateTimeExtensions::ToDateTime(bad);
      FAIL() << bad;
    } catch (const ArgumentOutOfRangeError& e) {
      EXPECT_EQ(e.ParamName(), "seconds");
    }
  }
}

TEST_F(DateTimeExtensionsTest, FormatsDayMonthYear) {
  EXPECT_EQ(DateTimeExtensions::ToFormatDateTime(DateTime::FromFields(2024, 3, 5, 23, 59)), "05/03/2024");
  // The year is padded to four digits.
  EXPECT_EQ(DateTimeExtensions::ToFormatDateTime(DateTime::FromFields(987, 12, 31)), "31/12/0987");
}

// The expected week equals (days since 1 January + weekday of 1 January, Sunday being 0) / 7 + 1.
// For 31 December 2000 that is (365 + 6) / 7 + 1 = 54.
TEST_F(DateTimeExtensionsTest, WeekOfYearStartsOnSundayWithJanuaryFirstInWeekOne) {
  struct Case {
    int year;
    unsigned month, day;
    int week;
  };
  const std::vector<Case> cases = {
      {2023, 1, 1, 1},    // a Sunday
      {2023, 1, 7, 1},    // Saturday
      {2023, 1, 8, 2},    // next Sunday
      {2022, 1, 1, 1},    // a Saturday: a one-day week 1
      {2022, 1, 2, 2},    // Sunday
      {2022, 12, 31, 53},
      {2000, 12, 31, 54},  // leap year starting on Saturday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeExtensions::GetWeekIndexOfYear(DateTime::FromFields(c.year, c.month, c.day)), c.week)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// Counts whole blocks of seven days since 1 January of year 1, whatever the weekday. The last
// second of 7 January is still in block 0.
TEST_F(DateTimeExtensionsTest, WeeksFromStartTruncate) {
  struct Case {
    DateTime at;
    std::int64_t weeks;
  };
  const std::vector<Case> cases = {
      {DateTime::FromFields(1, 1, 1), 0},
      {DateTime::FromFields(1, 1, 7, 23, 59, 59), 0},
      {DateTime::FromFields(1, 1, 8), 1},
      {DateTime::FromFields(2024, 1, 1), 105555},  // 738885 days / 7
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeExtensions::GetWeekIndexFromStart(c.at), c.weeks);
}

// Counts the Sunday-based calendar rows a month touches. April 2023 has one day in its first row,
// four full weeks and one last Sunday, so 6.
TEST_F(DateTimeExtensionsTest, TotalWeeksOfMonthCountsPartialWeeks) {
  struct Case {
    int year, month;
    int weeks;
  };
  const std::vector<Case> cases = {
      {2015, 2, 4},   // 28 days from Sunday to Saturday
      {2023, 4, 6},   // starts on Saturday, ends on Sunday
      {2024, 3, 6},   // starts on Friday
      {2024, 2, 5},
      {2022, 12, 5},  // reaches week 53
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeExtensions::GetTotalWeeksOfMonth(c.year, c.month), c.weeks) << c.year << "-" << c.month;
  }
  EXPECT_THROW(DateTimeExtensions::GetTotalWeeksOfMonth(2024, 13), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTimeExtensions::GetTotalWeeksOfMonth(0, 1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corbelin
