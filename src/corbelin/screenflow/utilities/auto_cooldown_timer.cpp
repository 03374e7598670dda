/*
 * Counts down whole seconds, reporting the time left once per cycle, where a cycle is a day, an
 * hour, a minute or a second. CountDown starts the periodic timer and Tick reports, subtracts and
 * restarts with another cycle when the remaining time calls for it. Complete and Dispose end the
 * countdown and give the timer back to its pool. generation_ moves on at each such end, which is
 * how handles and running callbacks notice it.
 */
#include "corbelin/screenflow/utilities/auto_cooldown_timer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/reactive/frame_streams.h"

namespace corbelin {

void CooldownHandle::Dispose() const {
  if (IsActive()) timer_.lock()->Dispose();
}

// A handle goes stale once its countdown ends, even if the pooled timer is counting again for
// someone else, so disposing an old handle cannot stop a newer countdown.
bool CooldownHandle::IsActive() const {
  std::shared_ptr<AutoCooldownTimer> timer = timer_.lock();
  return timer && timer->generation_ == generation_ && timer->counting_;
}

AutoCooldownTimer::AutoCooldownTimer(std::shared_ptr<platform::SignalSink> signalBus)
    : signalBus_(std::move(signalBus)) {}

// The timer's callback captures `this`, so it must not outlive the object.
AutoCooldownTimer::~AutoCooldownTimer() {
  observableTimer_.Dispose();
  focusSubscription_.Unsubscribe();
}

CooldownHandle AutoCooldownTimer::CountDown(std::int64_t cooldownTime, CycleCallback onEveryCycleParam,
                                            std::function<void()> onCompleteParam, int depth) {
  // A countdown already running on this timer is replaced, not doubled.
  observableTimer_.Dispose();
  // generation_ is left alone here, so handles given out earlier still work after Tick or a focus
  // change restarts the countdown.
  currentCooldownTime_ = cooldownTime;
  onEveryCycle_ = std::move(onEveryCycleParam);
  onComplete_ = std::move(onCompleteParam);
  depth_ = depth;
  cycle_ = GetCycleByTime(cooldownTime);
  counting_ = true;
  const auto period = static_cast<double>(cycle_);
  observableTimer_ = platform::Timer(period, period, false).Subscribe([this](std::int64_t) { Tick(); });
  // Made before the first tick, which may already finish the countdown: with a time of 0 it
  // completes at once and the returned handle is inactive.
  CooldownHandle handle(weak_from_this(), generation_);
  Tick();  // the first tick comes at once
  return handle;
}

void AutoCooldownTimer::Tick() {
  const std::uint64_t generation = generation_;
  if (onEveryCycle_) {
    // A copy: the callback may dispose this timer, which forgets the original.
    CycleCallback report = onEveryCycle_;
    report(currentCooldownTime_);
    if (generation != generation_ || !counting_) return;
  }
  // With a one-second cycle, 3 is reported as 3, 2, 1, 0, and completion follows the 0 in the same
  // tick.
  if (currentCooldownTime_ > 0) {
    if (cycle_ != 1 && GetCycleByTime(currentCooldownTime_) != cycle_) {
      CountDown(currentCooldownTime_, onEveryCycle_, onComplete_, depth_ + 1);
      return;
    }
    currentCooldownTime_ -= cycle_;
    return;
  }
  Complete();
}

void AutoCooldownTimer::Complete() {
  const std::uint64_t generation = generation_;
  if (onComplete_) {
    // A copy, because the callback may call Dispose, which clears onComplete_.
    std::function<void()> complete = onComplete_;
    complete();
    // The callback ended (and perhaps reused) the timer itself.
    if (generation != generation_) return;
  }
  Dispose();
}

void AutoCooldownTimer::Dispose() {
  onEveryCycle_ = nullptr;
  onComplete_ = nullptr;
  observableTimer_.Dispose();
  // The guard moves the generation on once per countdown, however often Dispose is called.
  if (counting_) {
    counting_ = false;
    ++generation_;
  }
  // Comes last, when the countdown's state is already cleared, because the pool may hand the timer
  // out again.
  if (pool_ != nullptr) pool_->Despawn(*this);
}

void AutoCooldownTimer::OnSpawned(IMemoryPool<AutoCooldownTimer>& pool) {
  pool_ = &pool;
  focusSubscription_ = signalBus_->Subscribe<UpdateTimeAfterFocusSignal>(
      [this](const UpdateTimeAfterFocusSignal& signal) { OnUpdateTimeAfterFocus(signal); });
}

void AutoCooldownTimer::OnDespawned() {
  pool_ = nullptr;
  focusSubscription_.Unsubscribe();
}

void AutoCooldownTimer::OnUpdateTimeAfterFocus(const UpdateTimeAfterFocusSignal& signal) {
  // A timer waiting for its countdown has nothing to catch up with.
  if (!counting_) return;
  // The device clock set back (a negative time) or an unusable reading takes
  // nothing off.
  double away = signal.MinimizeTime;
  // Written as a negation so that NaN, which fails every comparison, also becomes 0.
  if (!(away > 0)) away = 0;
  constexpr auto kMaxSeconds = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
  // The cap keeps the conversion to a 64-bit integer in range.
  if (away > kMaxSeconds) away = kMaxSeconds;
  const auto awaySeconds = static_cast<std::int64_t>(away);
  // Fractions are dropped: with 100 left and 30.7 seconds away, 70 remain. At 0 the countdown
  // completes without a cycle report.
  currentCooldownTime_ = awaySeconds >= currentCooldownTime_ ? 0 : currentCooldownTime_ - awaySeconds;
  if (currentCooldownTime_ > 0) {
    CountDown(currentCooldownTime_, onEveryCycle_, onComplete_, 0);
    return;
  }
  Complete();
}

// The comparisons are strict, so a time exactly at a threshold falls through to the next smaller
// unit.
std::int64_t AutoCooldownTimer::GetCycleByTime(std::int64_t seconds) const {
  const auto total = static_cast<double>(seconds);
  if (total / 86400.0 > minDays_) return 86400;
  if (total / 3600.0 > minHours_) return 3600;
  if (total / 60.0 > minMinutes_) return 60;
  return 1;
}

}  // namespace corbelin
