#pragma once
// The loading screen's one progress bar over work of several kinds: plain
// tasks, asset loads that report their own fraction, and progress signals.
//
// Each tracked unit of work is one step. `LoadingSteps` counts the steps registered
// so far; `LoadingProgress` is the sum of what the steps have contributed,
// each between 0 and 1. A step's update with fraction p (clamped to 0..1)
// adds p minus the step's previous fraction, so a step never contributes
// more than its latest fraction. Every change of LoadingProgress shows
// LoadingProgress / LoadingSteps through the show callback (the loading
// view's SetProgress). A step registered late lowers the ratio, since the
// sum is then divided by the larger count.
//
// Main thread only, except that progress signals may be fired from any
// thread: their values are applied on the main thread, in the order
// received. Work still running when the tracker is destroyed no longer moves
// the bar or calls the show callback.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/assets/async_operation.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/task.h"
#include "platform/tasks/when_all.h"

namespace halvane {

// A signal that reports the done fraction (0 to 1) of one loading step.
template <class T>
concept ProgressPercentSignal = requires(const T& signal) {
  { signal.Percent() } -> std::convertible_to<float>;
};

class LoadingProgressTracker {
 public:
  using ShowProgress = std::function<void(float ratio)>;

  // Subscribes progress signals on `signals`; polls load handles on `loop`
  // (without a loop a handle only completes its step).
  explicit LoadingProgressTracker(std::shared_ptr<platform::SignalSink> signals,
                                  platform::FrameLoop* loop = platform::FrameLoop::Current());
  ~LoadingProgressTracker();
  LoadingProgressTracker(const LoadingProgressTracker&) = delete;
  LoadingProgressTracker& operator=(const LoadingProgressTracker&) = delete;

  // Where every change of LoadingProgress shows the ratio.
  void SetShowProgress(ShowProgress show);

  int LoadingSteps() const;
  void SetLoadingSteps(int steps);
  float LoadingProgress() const;
  // Stores `progress` and shows the ratio.
  void SetLoadingProgress(float progress);
  // LoadingProgress / LoadingSteps; 0 while no step is registered.
  float Ratio() const;

  // One step that goes from 0 to 1 when `task` succeeds. The returned task
  // ends after that with the task's result; a failure ends it with the
  // error and leaves the step at 0.
  platform::Task<> TrackProgress(platform::Task<> task);
  template <class T>
  platform::Task<T> TrackProgress(platform::Task<T> task) {
    return TrackTask<T>(state_, AddStep(), std::move(task));
  }

  // One step that follows the handle's PercentComplete, polled once a frame
  // in the update phase and applied only when it changes; completes the step
  // when the load succeeds and returns the load's result. A failed load ends
  // the returned task with the load's error and leaves the step below 1.
  template <class T>
  platform::Task<T*> TrackProgress(platform::AsyncOperationHandle<T> handle) {
    return TrackHandle<T>(state_, AddStep(), loop_, std::move(handle));
  }

  // One step fed by TSignal's Percent on every fire; the first Percent of 1
  // or more completes it and ends the subscription, so later fires of TSignal
  // no longer move the bar. TSignal must be declared on the bus.
  template <ProgressPercentSignal TSignal>
  void TrackProgress() {
    std::shared_ptr<SignalStep> step = AddSignalStep();
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<SignalStep> weakStep = step;
    platform::FrameLoop* loop = loop_;
    step->subscription = signals_->Subscribe<TSignal>(
        [weakState, weakStep, loop](const TSignal& signal) {
          DeliverPercent(loop, weakState, weakStep, static_cast<float>(signal.Percent()));
        });
  }

  // Preloads `keys` as assets of type T for the scene `sceneName`, one step
  // per key, all registered at once; completes when every load has (failing
  // with the first failure once all have ended). The assets stay cached in
  // the asset library for that scene. No keys: no step, completes at once.
  template <class T>
  platform::Task<> PreloadAssets(corbelin::IGameAssets& assets, const std::string& sceneName,
                                 const std::vector<std::string>& keys) {
    if (keys.empty()) return platform::Task<>::Completed();
    std::vector<platform::Task<T*>> loads;
    loads.reserve(keys.size());
    for (platform::AsyncOperationHandle<T>& handle : assets.template PreloadAsync<T>(sceneName, keys)) {
      loads.push_back(TrackProgress<T>(std::move(handle)));
    }
    return AwaitLoads<T>(platform::WhenAll(std::move(loads)));
  }

 private:
  struct Step {
    float local = 0;  // what this step has contributed so far
  };
  struct SignalStep : Step {
    platform::SignalSubscription subscription;
    std::atomic<int> pending{0};  // values handed to the main thread, not yet applied
    bool finished = false;
  };
  struct State {
    int loadingSteps = 0;
    float loadingProgress = 0;
    ShowProgress show;
    std::vector<std::shared_ptr<SignalStep>> signalSteps;
    void SetProgress(float progress);
  };

  std::shared_ptr<Step> AddStep();
  std::shared_ptr<SignalStep> AddSignalStep();
  static void UpdateStep(State& state, Step& step, float fraction);
  static void DeliverPercent(platform::FrameLoop* loop, const std::weak_ptr<State>& state,
                             const std::weak_ptr<SignalStep>& step, float percent);
  static void ApplyPercent(State& state, SignalStep& step, float percent);
  // Polls the handle's fraction every update phase while the result lives.
  static platform::FrameRegistration WatchFraction(const std::shared_ptr<State>& state,
                                                   const std::shared_ptr<Step>& step,
                                                   platform::FrameLoop* loop,
                                                   platform::AsyncOperationHandle<> handle);

  static platform::Task<> TrackVoidTask(std::shared_ptr<State> state, std::shared_ptr<Step> step,
                                        platform::Task<> task);

  template <class T>
  static platform::Task<T> TrackTask(std::shared_ptr<State> state, std::shared_ptr<Step> step,
                                     platform::Task<T> task) {
    T result = co_await task;
    UpdateStep(*state, *step, 1.0F);
    co_return result;
  }

  template <class T>
  static platform::Task<T*> TrackHandle(std::shared_ptr<State> state, std::shared_ptr<Step> step,
                                        platform::FrameLoop* loop, platform::AsyncOperationHandle<T> handle) {
    platform::FrameRegistration poll = WatchFraction(state, step, loop, handle);
    platform::Task<T*> load = handle.ToTask();
    T* result = co_await load;
    poll.Reset();
    UpdateStep(*state, *step, 1.0F);
    co_return result;
  }

  template <class T>
  static platform::Task<> AwaitLoads(platform::Task<std::vector<T*>> all) {
    co_await all;
  }

  std::shared_ptr<platform::SignalSink> signals_;
  platform::FrameLoop* loop_;
  std::shared_ptr<State> state_;
};

}  // namespace halvane
