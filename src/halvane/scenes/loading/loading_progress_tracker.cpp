/*
 * Turns the progress of tasks, load handles and signals into one ratio for the bar. The sums live
 * in a shared State, which running coroutines and polls own jointly and signal handlers reach
 * through weak pointers, so work that outlasts the tracker still has valid objects to update or
 * finds them gone. A source registers its step first and then reports through UpdateStep; signal
 * values pass DeliverPercent and ApplyPercent on the way.
 */
#include "halvane/scenes/loading/loading_progress_tracker.h"

namespace halvane {

namespace {

// NaN counts as no progress.
float ClampFraction(float fraction) {
  if (!(fraction > 0.0F)) return 0.0F;
  return fraction > 1.0F ? 1.0F : fraction;
}

}  // namespace

void LoadingProgressTracker::State::SetProgress(float progress) {
  loadingProgress = progress;
  // With 3 steps and a sum of 1.5 the callback gets 0.5; the guard avoids dividing by a zero or
  // negative count, which SetLoadingSteps accepts.
  if (show) show(loadingSteps > 0 ? loadingProgress / static_cast<float>(loadingSteps) : 0.0F);
}

LoadingProgressTracker::LoadingProgressTracker(std::shared_ptr<platform::SignalSink> signals,
                                               platform::FrameLoop* loop)
    : signals_(std::move(signals)), loop_(loop), state_(std::make_shared<State>()) {}

LoadingProgressTracker::~LoadingProgressTracker() {
  // Work still running holds the state; cut it off from the view and the bus.
  state_->show = nullptr;
  for (const std::shared_ptr<SignalStep>& step : state_->signalSteps) {
    step->subscription.Unsubscribe();
    step->finished = true;
  }
  // The vector holds the lasting owners of the signal steps, so values still queued in the loop
  // find their weak pointers expired and do nothing.
  state_->signalSteps.clear();
}

void LoadingProgressTracker::SetShowProgress(ShowProgress show) { state_->show = std::move(show); }

int LoadingProgressTracker::LoadingSteps() const { return state_->loadingSteps; }

void LoadingProgressTracker::SetLoadingSteps(int steps) { state_->loadingSteps = steps; }

float LoadingProgressTracker::LoadingProgress() const { return state_->loadingProgress; }

void LoadingProgressTracker::SetLoadingProgress(float progress) { state_->SetProgress(progress); }

float LoadingProgressTracker::Ratio() const {
  return state_->loadingSteps > 0 ? state_->loadingProgress / static_cast<float>(state_->loadingSteps)
                                  : 0.0F;
}

platform::Task<> LoadingProgressTracker::TrackProgress(platform::Task<> task) {
  // AddStep runs as the call is made, so the step counts before the task has finished; the static
  // coroutine then keeps its own shared pointers in its frame.
  return TrackVoidTask(state_, AddStep(), std::move(task));
}

platform::Task<> LoadingProgressTracker::TrackVoidTask(std::shared_ptr<State> state,
                                                       std::shared_ptr<Step> step, platform::Task<> task) {
  co_await task;
  UpdateStep(*state, *step, 1.0F);
}

std::shared_ptr<LoadingProgressTracker::Step> LoadingProgressTracker::AddStep() {
  ++state_->loadingSteps;
  return std::make_shared<Step>();
}

std::shared_ptr<LoadingProgressTracker::SignalStep> LoadingProgressTracker::AddSignalStep() {
  ++state_->loadingSteps;
  auto step = std::make_shared<SignalStep>();
  state_->signalSteps.push_back(step);
  return step;
}

void LoadingProgressTracker::UpdateStep(State& state, Step& step, float fraction) {
  const float clamped = ClampFraction(fraction);
  // Only the difference enters the sum: a step going from 0.25 to 0.75 adds 0.5, and one falling
  // back to 0.5 takes 0.25 away.
  const float gain = clamped - step.local;
  step.local = clamped;
  state.SetProgress(state.loadingProgress + gain);
}

void LoadingProgressTracker::DeliverPercent(platform::FrameLoop* loop, const std::weak_ptr<State>& state,
                                            const std::weak_ptr<SignalStep>& step, float percent) {
  const std::shared_ptr<SignalStep> target = step.lock();
  if (!target) return;
  // On the main thread with nothing queued ahead: apply now. Otherwise queue
  // behind the values received earlier.
  if (!loop || (loop->IsMainThread() && target->pending.load(std::memory_order_acquire) == 0)) {
    if (const std::shared_ptr<State> owner = state.lock()) ApplyPercent(*owner, *target, percent);
    return;
  }
  // Counted before posting, so a main-thread fire sees the queued value and lines up behind it: if
  // 0.4 is waiting and 0.6 arrives, 0.6 is applied last rather than being overwritten by 0.4.
  target->pending.fetch_add(1, std::memory_order_acq_rel);
  loop->Post([state, step, percent] {
    const std::shared_ptr<SignalStep> queued = step.lock();
    if (!queued) return;
    queued->pending.fetch_sub(1, std::memory_order_acq_rel);
    if (const std::shared_ptr<State> owner = state.lock()) ApplyPercent(*owner, *queued, percent);
  });
}

void LoadingProgressTracker::ApplyPercent(State& state, SignalStep& step, float percent) {
  // Values queued behind the completing one end here; after 1.0, a late 0.3 would otherwise pull
  // the step back by 0.7.
  if (step.finished) return;
  UpdateStep(state, step, percent);
  if (percent >= 1.0F) {
    step.finished = true;
    step.subscription.Unsubscribe();
  }
}

platform::FrameRegistration LoadingProgressTracker::WatchFraction(const std::shared_ptr<State>& state,
                                                                  const std::shared_ptr<Step>& step,
                                                                  platform::FrameLoop* loop,
                                                                  platform::AsyncOperationHandle<> handle) {
  // An empty registration means no polling; TrackHandle then moves the step straight to 1 when the
  // load succeeds.
  if (!loop || handle.IsDone()) return {};
  // The loop may copy its callbacks, so the last fraction applied is read
  // from the step itself.
  return loop->Add(platform::FramePhase::Update, [state, step, handle = std::move(handle)] {
    const float fraction = handle.PercentComplete();
    if (fraction != step->local) UpdateStep(*state, *step, fraction);
  });
}

}  // namespace halvane
