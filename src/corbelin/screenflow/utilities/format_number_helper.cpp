/*
 * Turns durations into display text. Inputs in seconds or milliseconds become a TimeSpan of
 * 100-nanosecond ticks, Split cuts that into days, hours, minutes and seconds, and each public
 * form picks, pads and joins the parts it shows. The forms differ mainly in what happens to whole
 * days: some drop them, some fold them into the hours and some show them. Nothing is stored
 * between calls.
 */
#include "corbelin/screenflow/utilities/format_number_helper.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

#include "platform/loop/clock.h"
#include "platform/ui/text.h"

namespace corbelin {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

// Whole components, truncated toward zero as for any signed span.
struct Components {
  std::int64_t days;
  std::int64_t hours;
  std::int64_t minutes;
  std::int64_t seconds;
};

Components Split(TimeSpan span) {
  const std::int64_t ticks = span.count();
  // The days are unbounded while the other parts wrap: 93784 seconds gives 1, 2, 3, 4. In a
  // negative span each non-zero part carries the sign, so -65 seconds gives minutes -1 and seconds
  // -5.
  return {ticks / kTicksPerDay, (ticks / kTicksPerHour) % 24, (ticks / kTicksPerMinute) % 60,
          (ticks / kTicksPerSecond) % 60};
}

// Milliseconds rounded half away from zero, clamped to what a span holds.
TimeSpan FromMilliseconds(double milliseconds) {
  // The largest millisecond count whose product with kTicksPerMillisecond still fits 64 bits;
  // beyond it the multiplication below would overflow.
  constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
  // NaN has to go first: it fails both limit comparisons, and converting it to an integer is
  // undefined.
  if (std::isnan(milliseconds)) return TimeSpan::zero();
  double rounded = std::round(milliseconds);
  if (rounded > kLimit) rounded = kLimit;
  if (rounded < -kLimit) rounded = -kLimit;
  return TimeSpan(static_cast<std::int64_t>(rounded) * kTicksPerMillisecond);
}

// Rounding can carry into the next unit: 59.9996 seconds becomes 60000 ms, which is one minute and
// no seconds.
TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string Two(std::int64_t value) {
  // The width in the format counts the sign, so -5 formatted directly would give "-5" without the
  // padding zero.
  if (value < 0) return "-" + fmt::format("{:02}", -value);
  return fmt::format("{:02}", value);
}

// "minute" when `total` lies strictly between 0 and 2, else "minutes".
std::string Unit(const char* singular, double total) {
  std::string unit = singular;
  // The total is fractional while the number shown is truncated: 5400 seconds is 1.5 hours and
  // reads "1 hour ago", and 7200 seconds is exactly 2 and reads "2 hours ago".
  if (!(total > 0 && total < 2)) unit += "s";
  return unit;
}

std::string HoursMinutesSeconds(TimeSpan span) {
  const Components c = Split(span);
  return Two(c.hours) + ":" + Two(c.minutes) + ":" + Two(c.seconds);
}

}  // namespace

std::string FormatNumberHelper::ConvertToTimeElapsed(std::int64_t totalSecond) {
  const double totalHours = static_cast<double>(totalSecond) / 3600.0;
  const Components c = Split(std::chrono::seconds(totalSecond));
  if (totalHours < 1) {
    return fmt::format("{} {} ago", c.minutes, Unit("minute", static_cast<double>(totalSecond) / 60.0));
  }
  if (totalHours < 24) return fmt::format("{} {} ago", c.hours, Unit("hour", totalHours));
  return fmt::format("{} {} ago", c.days, Unit("day", totalHours / 24.0));
}

std::string FormatNumberHelper::ConvertToTimeElapsed(const platform::DateTime& endTime) {
  const platform::DateTime now = platform::DateTime::UtcNow(platform::CurrentClock());
  const auto elapsed = now.Wall() - endTime.Wall();
  // The cast drops the fraction of a second, so 119.9 seconds counts as 119 and reads "1 minute
  // ago".
  return ConvertToTimeElapsed(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

void FormatNumberHelper::SetTimeRemain(platform::Text& label, double currentTime, double endTime) {
  if (endTime < currentTime) {
    label.SetText("00:00:00");
    return;
  }
  // A difference of 90061000 ms is 25 hours, 1 minute and 1 second, and shows "01:01:01" because
  // the day is left out.
  label.SetText(HoursMinutesSeconds(FromMilliseconds(endTime - currentTime)));
}

void FormatNumberHelper::SetTimeRemainWithHHMMSS(platform::Text& label, double currentTime, double endTime) {
  if (endTime < currentTime) {
    label.SetText("00h:00m:00s");
    return;
  }
  const Components c = Split(FromMilliseconds(endTime - currentTime));
  // Days are folded into the hours, so the same 90061000 ms shows "25h:01m:01s".
  label.SetText(Two(c.days * 24 + c.hours) + "h:" + Two(c.minutes) + "m:" + Two(c.seconds) + "s");
}

void FormatNumberHelper::SetTimeRemainWithDDHHMMSS(platform::Text& label, double currentTime, double endTime,
                                                   const std::string& originString) {
  if (endTime < currentTime) {
    label.SetText("00d:00h:00m:00s");
    return;
  }
  const Components c = Split(FromMilliseconds(endTime - currentTime));
  label.SetText(originString + Two(c.days) + "d:" + Two(c.hours) + "h:" + Two(c.minutes) + "m:" +
                Two(c.seconds) + "s");
}

void FormatNumberHelper::FormatNumberToMMHHDD(platform::Text& label, double time, const std::string& originstring) {
  if (time < 0) {
    label.SetText(originstring + "00:00:00");
    return;
  }
  label.SetText(originstring + HoursMinutesSeconds(FromSeconds(time)));
}

std::string FormatNumberHelper::ToTimeString(float time, const std::string& delimiter, bool showZeroHour,
                                             bool showZeroMinus) {
  const Components c = Split(FromSeconds(time));
  // A shown hour brings the minutes along whatever showZeroMinus says: 75 seconds gives "01:15",
  // but "00:01:15" with showZeroHour.
  if (c.hours > 0 || showZeroHour) {
    return Two(c.hours) + delimiter + Two(c.minutes) + delimiter + Two(c.seconds);
  }
  if (c.minutes > 0 || showZeroMinus) return Two(c.minutes) + delimiter + Two(c.seconds);
  return Two(c.seconds);
}

std::string FormatNumberHelper::ToTimeString(std::int64_t time, const std::string& delimiter) {
  // The cast selects the float overload, and is exact for whole seconds up to 16777216.
  return ToTimeString(static_cast<float>(time), delimiter, false, false);
}

std::string FormatNumberHelper::ToTimeString(int time, const std::string& delimiter) {
  return ToTimeString(static_cast<float>(time), delimiter, false, false);
}

std::string FormatNumberHelper::ToTimeString(TimeSpan timeSpan, bool useSemiColon, bool space) {
  const Components c = Split(timeSpan);
  // Minutes and seconds are the default pair, replaced below when a larger unit is present: 3725
  // seconds gives "01h02m" and 90000 seconds gives "01d01h".
  std::int64_t first = c.minutes;
  std::int64_t second = c.seconds;
  const char* firstUnit = "m";
  const char* secondUnit = "s";
  if (c.days >= 1) {
    first = c.days;
    second = c.hours;
    firstUnit = "d";
    secondUnit = "h";
  } else if (c.hours >= 1) {
    first = c.hours;
    second = c.minutes;
    firstUnit = "h";
    secondUnit = "m";
  }
  // The colon takes the place of the first unit, and the second unit is then left off too.
  std::string text = Two(first) + (useSemiColon ? ":" : firstUnit);
  if (space) text += " ";
  text += Two(second);
  if (!useSemiColon) text += secondUnit;
  return text;
}

std::string FormatNumberHelper::ToShortTimeString(TimeSpan timeSpan) {
  const Components c = Split(timeSpan);
  auto form = [](std::int64_t n, const char* unit) {
    return fmt::format("{} {}{}", n, unit, n < 2 ? "" : "s");
  };
  // The first non-zero part wins and the rest is dropped, so 90 minutes reads "1 hour"; an empty
  // span falls through to "0 second".
  if (c.days != 0) return form(c.days, "day");
  if (c.hours != 0) return form(c.hours, "hour");
  if (c.minutes != 0) return form(c.minutes, "minute");
  return form(c.seconds, "second");
}

}  // namespace corbelin
