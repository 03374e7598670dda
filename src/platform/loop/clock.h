#pragma once
// Wall clocks. Nothing above the platform reads the real clock directly: it
// asks the loop's clock, which tests replace with a ManualClock.

#include <chrono>
#include <cstdint>

namespace platform {

using SystemTime = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  // The current instant (UTC; the epoch is 1970-01-01 00:00 UTC).
  virtual SystemTime UtcNow() const = 0;
  // The device's offset from UTC, for local date-times.
  virtual std::chrono::minutes LocalOffset() const = 0;
  // Seconds on a clock that never goes back, for durations.
  virtual double MonotonicSeconds() const = 0;

  // The device's local wall-clock reading, as an instant shifted by the
  // local offset. Two local readings subtract to the wall-clock interval,
  // which follows changes of the device clock.
  SystemTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

// The real clocks of the machine.
class SystemClock final : public Clock {
 public:
  SystemTime UtcNow() const override;
  std::chrono::minutes LocalOffset() const override;
  double MonotonicSeconds() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(SystemTime start = SystemTime(std::chrono::seconds(1'700'000'000)))
      : utc_(start) {}
  SystemTime UtcNow() const override { return utc_; }
  std::chrono::minutes LocalOffset() const override { return offset_; }
  double MonotonicSeconds() const override { return monotonic_; }

  // Moves the wall clock and the monotonic clock together.
  void Advance(std::chrono::duration<double> by) {
    utc_ += std::chrono::duration_cast<SystemTime::duration>(by);
    monotonic_ += by.count();
  }
  // Changes only the wall clock, as a user setting the device time would.
  void SetUtc(SystemTime t) { utc_ = t; }
  void SetLocalOffset(std::chrono::minutes offset) { offset_ = offset; }

 private:
  SystemTime utc_;
  std::chrono::minutes offset_{0};
  double monotonic_ = 0;
};

// The clock of the current frame loop, or the machine's clocks when no loop
// exists (tools, early start-up). Code that needs "now" asks this.
Clock& CurrentClock();

}  // namespace platform
