#pragma once
// Durations as display texts. Components of a span are its whole days and
// its hours (0-23), minutes and seconds (0-59) within the day, truncated
// toward zero; "two digits" pads to at least two, a minus sign first.
// Float and millisecond inputs are rounded to whole milliseconds first.
// The label forms write the text into a label.

#include <cstdint>
#include <string>

#include "corbelin/screenflow/utilities/time_span.h"
#include "platform/json/date_time.h"

namespace platform {
class Text;
}

namespace corbelin {

class FormatNumberHelper {
 public:
  // "N minute(s) ago" below one hour, "N hour(s) ago" below a day, else
  // "N day(s) ago"; singular when the total in that unit is strictly
  // between 0 and 2 (so 0 seconds is "0 minutes ago", 30 "0 minute ago").
  static std::string ConvertToTimeElapsed(std::int64_t totalSecond);
  // The same for the whole seconds from `endTime` (a UTC reading) to now.
  static std::string ConvertToTimeElapsed(const platform::DateTime& endTime);

  // Times in milliseconds. "HH:MM:SS" of the hours component (whole days
  // dropped); "00:00:00" when endTime is before currentTime.
  static void SetTimeRemain(platform::Text& label, double currentTime, double endTime);
  // "HHh:MMm:SSs" with the hours counted in total; "00h:00m:00s" when past.
  static void SetTimeRemainWithHHMMSS(platform::Text& label, double currentTime, double endTime);
  // originString + "DDd:HHh:MMm:SSs"; "00d:00h:00m:00s" (no prefix) when past.
  static void SetTimeRemainWithDDHHMMSS(platform::Text& label, double currentTime, double endTime,
                                        const std::string& originString = "");
  // Seconds: originstring + "HH:MM:SS" of the hours component, or
  // originstring + "00:00:00" when `time` is negative.
  static void FormatNumberToMMHHDD(platform::Text& label, double time, const std::string& originstring = "");

  // Seconds: "HH:MM:SS" when the hours component is above 0 or showZeroHour,
  // else "MM:SS" when the minutes are above 0 or showZeroMinus, else "SS";
  // the parts joined by `delimiter`.
  static std::string ToTimeString(float time, const std::string& delimiter = ":", bool showZeroHour = false,
                                  bool showZeroMinus = false);
  static std::string ToTimeString(std::int64_t time, const std::string& delimiter = ":");
  static std::string ToTimeString(int time, const std::string& delimiter = ":");
  // The two largest units, each two digits: days and hours ("02d05h") when
  // the span has a whole day, else hours and minutes ("03h07m") when it has
  // a whole hour, else minutes and seconds ("04m09s"). useSemiColon writes
  // "02:05"; space puts a blank after the first unit ("02d 05h", "02: 05").
  static std::string ToTimeString(TimeSpan timeSpan, bool useSemiColon = false, bool space = false);
  // The largest non-zero of days, hours and minutes, else the seconds:
  // "N day", "N hours", ...; singular when N is below 2.
  static std::string ToShortTimeString(TimeSpan timeSpan);
};

}  // namespace corbelin
