#pragma once
// Unix-time readings of the current clock (platform::CurrentClock()).

namespace corbelin {

class TimeUtils {
 public:
  // Milliseconds, with fractions, from 1970-01-01 00:00 UTC to now (UTC,
  // despite the name).
  static double LocalMilliSeconds();
  // The same in seconds.
  static double LocalSeconds();
};

}  // namespace corbelin
