#pragma once
// The frame loop: one thread, fixed phase order, deterministic stepping.
//
// Order inside one frame:
//   Input -> FixedUpdate (one call per owed 0.02 s physics step) -> Tick ->
//   Update -> TaskContinuations -> Tweens -> LateUpdate ->
//   EndOfFrame (end-of-frame awaits) -> DeferredDestroy.
// Work posted from other threads runs at the start of TaskContinuations.
//
// Tests step frames by hand with Step(dt); the app steps from the real clock.
// The loop that was created first on a thread becomes the Current() loop until
// it is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/loop/clock.h"

namespace platform {

enum class FramePhase : int {
  Input = 0,
  FixedUpdate,
  Tick,
  Update,
  TaskContinuations,
  Tweens,
  LateUpdate,
  EndOfFrame,
  DeferredDestroy,
  Count
};

// Time as the current frame sees it.
struct FrameTime {
  double deltaTime = 0;          // scaled; the fixed step inside FixedUpdate
  double unscaledDeltaTime = 0;
  double time = 0;               // scaled seconds since the loop started
  double unscaledTime = 0;       // real seconds since the loop started
  double fixedDeltaTime = 0.02;
  double timeScale = 1;
  std::int64_t frameCount = 0;   // frames begun so far; 0 before the first
  bool inFixedStep = false;
};

// Removes its callback from the loop when destroyed or reset.
class FrameRegistration {
 public:
  FrameRegistration() = default;
  FrameRegistration(FrameRegistration&&) noexcept = default;
  FrameRegistration& operator=(FrameRegistration&& other) noexcept {
    if (this != &other) {
      Reset();
      alive_ = std::move(other.alive_);
    }
    return *this;
  }
  ~FrameRegistration() { Reset(); }
  void Reset() {
    if (alive_) *alive_ = false;
    alive_.reset();
  }
  bool Active() const { return alive_ && *alive_; }

 private:
  friend class FrameLoop;
  explicit FrameRegistration(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
  std::shared_ptr<bool> alive_;
};

class FrameLoop {
 public:
  explicit FrameLoop(std::shared_ptr<Clock> clock = nullptr);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // The loop of the process (the first one alive); null when there is none.
  static FrameLoop* Current();

  // Runs `callback` once per frame in `phase`, after the callbacks registered
  // before it. A callback added during a phase first runs in the next frame;
  // one removed during a phase does not run again, even in that phase.
  [[nodiscard]] FrameRegistration Add(FramePhase phase, std::function<void()> callback);

  // Runs one frame of `unscaledDelta` real seconds.
  void Step(double unscaledDelta);
  // Runs `frames` frames of `unscaledDelta` each.
  void StepFrames(int frames, double unscaledDelta = 1.0 / 60);

  // Hands work to the main thread: it runs during the next TaskContinuations
  // phase. Safe from any thread.
  void Post(std::function<void()> work);
  // Runs at once when called on the main thread, else posts.
  void RunOnMain(std::function<void()> work);
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  const FrameTime& Time() const { return time_; }
  void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(double step) { time_.fixedDeltaTime = step; }
  // The frame rate the app aims for; the loop itself does not sleep.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int TargetFrameRate() const { return targetFrameRate_; }
  // True while Step runs.
  bool InFrame() const { return inFrame_; }
  FramePhase CurrentPhase() const { return phase_; }

  Clock& WallClock() const { return *clock_; }
  const std::shared_ptr<Clock>& WallClockPtr() const { return clock_; }

 private:
  struct Entry {
    std::shared_ptr<bool> alive;
    // Shared so that a call keeps the callback's own state (a mutable
    // lambda) even when the list is reallocated during the call.
    std::shared_ptr<std::function<void()>> callback;
  };
  void RunPhase(FramePhase phase);
  void DrainPosted();

  std::shared_ptr<Clock> clock_;
  std::vector<Entry> phases_[static_cast<int>(FramePhase::Count)];
  FrameTime time_;
  double fixedAccumulator_ = 0;
  int targetFrameRate_ = 60;
  bool inFrame_ = false;
  FramePhase phase_ = FramePhase::Input;
  std::thread::id mainThread_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace platform
