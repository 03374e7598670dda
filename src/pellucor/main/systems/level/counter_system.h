#pragma once
// Measures the play time of one level in whole seconds. It reads the
// monotonic clock, so moving the device clock during a level changes
// nothing; the result is never negative, and a stop without a start in this
// run measures 0.

#include <optional>

namespace pellucor {

class CounterSystem {
 public:
  // Starts measuring from now; a second start measures from the later one.
  void StartTimeCounter();
  // TotalTime = whole seconds since the last start (fraction dropped), 0
  // without a start; capped at the largest int.
  void StopTimeCounter();

  // The time of the last stop; 0 until then.
  int TotalTime() const { return totalTime_; }
  void SetTotalTime(int seconds) { totalTime_ = seconds; }

 private:
  int totalTime_ = 0;
  std::optional<double> lastTime_;
};

}  // namespace pellucor
