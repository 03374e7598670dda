// Costs of the task layer on the frame loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace {

using platform::FrameLoop;
using platform::ManualClock;
using platform::Task;
using platform::TimeKind;

Task<> LongDelay(double seconds, TimeKind kind) { co_await platform::Delay(seconds, kind); }

// One frame with nothing due while 1,000 delays wait (goal: well under 50 us).
void BM_IdleFrameWith1000PendingDelays(benchmark::State& state) {
  FrameLoop loop(std::make_shared<ManualClock>());
  std::vector<Task<>> tasks;
  for (int i = 0; i < 1000; ++i) {
    tasks.push_back(LongDelay(1e9 + i, i % 2 == 0 ? TimeKind::Scaled : TimeKind::Unscaled));
  }
  for (auto _ : state) loop.Step(1.0 / 60);
  if (tasks.front().IsDone()) state.SkipWithError("a delay ended early");
}
BENCHMARK(BM_IdleFrameWith1000PendingDelays);

// The same frame with no task waiting, for comparison.
void BM_IdleFrameWithoutTasks(benchmark::State& state) {
  FrameLoop loop(std::make_shared<ManualClock>());
  Task<> warm = LongDelay(1e9, TimeKind::Scaled);  // registers the scheduler
  for (auto _ : state) loop.Step(1.0 / 60);
}
BENCHMARK(BM_IdleFrameWithoutTasks);

// 1,000 tasks each waiting one frame: a frame that resumes all of them.
Task<> EveryFrame(const bool& stop) {
  while (!stop) co_await platform::NextFrame();
}

void BM_FrameResuming1000NextFrameWaits(benchmark::State& state) {
  FrameLoop loop(std::make_shared<ManualClock>());
  bool stop = false;
  std::vector<Task<>> tasks;
  for (int i = 0; i < 1000; ++i) tasks.push_back(EveryFrame(stop));
  for (auto _ : state) loop.Step(1.0 / 60);
  stop = true;
  loop.Step(1.0 / 60);
}
BENCHMARK(BM_FrameResuming1000NextFrameWaits);

// Calling and awaiting a task that finishes at once.
Task<int> Immediate(int v) { co_return v; }
Task<int> AwaitImmediate(int v) { co_return co_await Immediate(v) + 1; }

void BM_AwaitFinishedTask(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    Task<int> t = AwaitImmediate(i++);
    benchmark::DoNotOptimize(t.Result());
  }
}
BENCHMARK(BM_AwaitFinishedTask);

// Completing a source that one coroutine awaits.
Task<int> AwaitSource(Task<int> t) { co_return co_await t; }

void BM_CompleteAwaitedSource(benchmark::State& state) {
  for (auto _ : state) {
    platform::CompletionSource<int> source;
    Task<int> t = AwaitSource(source.GetTask());
    source.TrySetResult(1);
    benchmark::DoNotOptimize(t.Result());
  }
}
BENCHMARK(BM_CompleteAwaitedSource);

}  // namespace

BENCHMARK_MAIN();
