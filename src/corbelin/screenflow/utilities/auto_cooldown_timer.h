#pragma once
// A pooled countdown whose tick period fits the time left: daily above 30
// days, hourly above 24 hours, every minute above 60 minutes, every second
// below (real time: the game's time scale does not slow it). The first tick
// comes at once and reports the full time; each tick reports the seconds left
// before they are reduced, so CountDown(3) reports 3, 2, 1, 0 a second apart
// and then completes. When the period no longer fits, the countdown restarts
// with the fitted one and reports the same value again at once.
//
// While spawned from its pool, the time the app spent in the background
// (UpdateTimeAfterFocusSignal) is taken off the time left: the countdown
// restarts from what is left, or completes when nothing is.
//
// A finished or disposed countdown goes back to its pool. Take a fresh timer
// from the factory for each countdown; starting a second countdown on a timer
// replaces the first. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "corbelin/utilities/application/application_signals.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"

namespace corbelin {

class AutoCooldownTimer;

// The caller's side of one countdown. Dropping it leaves the countdown
// running; Dispose ends it (and returns the timer to its pool) unless it has
// already ended. A handle outlives its countdown safely: once the countdown
// ended, or the timer was reused for another one, it does nothing.
class CooldownHandle {
 public:
  CooldownHandle() = default;
  void Dispose() const;
  // True while the countdown this handle names still runs.
  bool IsActive() const;

 private:
  friend class AutoCooldownTimer;
  CooldownHandle(std::weak_ptr<AutoCooldownTimer> timer, std::uint64_t generation)
      : timer_(std::move(timer)), generation_(generation) {}
  std::weak_ptr<AutoCooldownTimer> timer_;
  std::uint64_t generation_ = 0;
};

class AutoCooldownTimer : public std::enable_shared_from_this<AutoCooldownTimer> {
 public:
  using Inject = platform::Inject<platform::SignalSink>;
  using CycleCallback = std::function<void(std::int64_t secondsLeft)>;

  explicit AutoCooldownTimer(std::shared_ptr<platform::SignalSink> signalBus);
  ~AutoCooldownTimer();
  AutoCooldownTimer(const AutoCooldownTimer&) = delete;
  AutoCooldownTimer& operator=(const AutoCooldownTimer&) = delete;

  // Starts counting `cooldownTime` seconds down; calls `onEveryCycleParam`
  // with the seconds left at once and at every tick, and `onCompleteParam`
  // once after the tick that reports 0 or less. `depth` counts internal
  // restarts (0 from callers). The handle works for timers owned by a
  // shared_ptr (the factory's); for others it is inert.
  CooldownHandle CountDown(std::int64_t cooldownTime, CycleCallback onEveryCycleParam,
                           std::function<void()> onCompleteParam, int depth = 0);
  // Forgets the callbacks, stops the ticks and, when the timer came from a
  // pool, gives it back. Repeated calls do nothing.
  void Dispose();

  // Pool hooks: while spawned the timer hears UpdateTimeAfterFocusSignal.
  void OnSpawned(IMemoryPool<AutoCooldownTimer>& pool);
  void OnDespawned();
  // Takes the background time off a running countdown; ignored when none runs.
  void OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal);

  // The tick period, in seconds, for `seconds` left: 86400, 3600, 60 or 1.
  std::int64_t GetCycleByTime(std::int64_t seconds) const;

  // The seconds the next tick will report.
  std::int64_t CurrentCooldownTime() const { return currentCooldownTime_; }
  // True while a countdown runs.
  bool IsCounting() const { return counting_; }
  bool IsSpawned() const { return pool_ != nullptr; }

 private:
  friend class CooldownHandle;
  void Tick();
  void Complete();

  int minDays_ = 30;
  int minHours_ = 24;
  int minMinutes_ = 60;
  std::int64_t currentCooldownTime_ = 0;
  std::int64_t cycle_ = 1;
  int depth_ = 0;
  bool counting_ = false;
  // Moves on each time a countdown ends, so stale handles do nothing.
  std::uint64_t generation_ = 1;
  platform::Subscription observableTimer_;
  CycleCallback onEveryCycle_;
  std::function<void()> onComplete_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  IMemoryPool<AutoCooldownTimer>* pool_ = nullptr;
  platform::SignalSubscription focusSubscription_;
};

}  // namespace corbelin
