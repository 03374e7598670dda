#include "platform/loop/frame_loop.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<FrameLoop*> gCurrent{nullptr};
}

FrameLoop::FrameLoop(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      mainThread_(std::this_thread::get_id()) {
  FrameLoop* expected = nullptr;
  gCurrent.compare_exchange_strong(expected, this);
}

FrameLoop::~FrameLoop() {
  // No longer current first, so workers finishing from here on stop posting
  // to this loop; what they posted before is taken out under the lock (a post
  // racing the queue's own destruction would be lost with the coroutine it
  // resumes) and dropped here, which destroys the waiting coroutines.
  FrameLoop* expected = this;
  gCurrent.compare_exchange_strong(expected, nullptr);
  std::vector<std::function<void()>> unrun;
  {
    std::lock_guard lock(postedMutex_);
    unrun.swap(posted_);
  }
  unrun.clear();
  // Registrations that outlive the loop report that they are gone.
  for (auto& phase : phases_) {
    for (auto& entry : phase) *entry.alive = false;
  }
}

FrameLoop* FrameLoop::Current() { return gCurrent.load(); }

Clock& CurrentClock() {
  static SystemClock systemClock;
  FrameLoop* loop = FrameLoop::Current();
  return loop ? loop->WallClock() : systemClock;
}

FrameRegistration FrameLoop::Add(FramePhase phase, std::function<void()> callback) {
  auto alive = std::make_shared<bool>(true);
  phases_[static_cast<int>(phase)].push_back(
      Entry{alive, std::make_shared<std::function<void()>>(std::move(callback))});
  return FrameRegistration(alive);
}

void FrameLoop::RunPhase(FramePhase phase) {
  phase_ = phase;
  auto& list = phases_[static_cast<int>(phase)];
  // Entries added while the phase runs wait for the next frame.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Hold the entry's parts: a callback may add entries and reallocate the list.
    std::shared_ptr<bool> alive = list[i].alive;
    if (!*alive) continue;
    std::shared_ptr<std::function<void()>> callback = list[i].callback;
    (*callback)();
  }
  std::erase_if(list, [](const Entry& e) { return !*e.alive; });
}

void FrameLoop::Step(double unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  inFrame_ = true;
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaledDelta;
  time_.unscaledTime += unscaledDelta;
  const double scaled = unscaledDelta * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;

  RunPhase(FramePhase::Input);

  fixedAccumulator_ += scaled;
  if (time_.fixedDeltaTime > 0) {
    // A small epsilon keeps 0.02 + 0.02 + ... from losing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
      fixedAccumulator_ -= time_.fixedDeltaTime;
      time_.inFixedStep = true;
      time_.deltaTime = time_.fixedDeltaTime;
      RunPhase(FramePhase::FixedUpdate);
      time_.inFixedStep = false;
      time_.deltaTime = scaled;
    }
  }

  RunPhase(FramePhase::Tick);
  RunPhase(FramePhase::Update);
  DrainPosted();
  RunPhase(FramePhase::TaskContinuations);
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::EndOfFrame);
  RunPhase(FramePhase::DeferredDestroy);
  phase_ = FramePhase::Input;
  inFrame_ = false;
}

void FrameLoop::StepFrames(int frames, double unscaledDelta) {
  for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

void FrameLoop::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void FrameLoop::RunOnMain(std::function<void()> work) {
  if (IsMainThread()) {
    work();
  } else {
    Post(std::move(work));
  }
}

void FrameLoop::DrainPosted() {
  phase_ = FramePhase::TaskContinuations;
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

}  // namespace platform
