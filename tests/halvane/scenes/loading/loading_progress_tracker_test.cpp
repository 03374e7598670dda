/*
 * Checks how loading steps add up to the value of a progress bar: each step gives a fraction from
 * 0 to 1, and the bar shows their sum divided by the number of steps. Tests drive operations and
 * completion sources by hand, fire progress signals on a bus and record what the tracker sends to
 * its view callback. Progress reported by an operation is followed by a frame before it is
 * checked, while completions and signals fired on the main thread take effect at once. Failures,
 * signals from a worker thread, work that outlives the tracker and preloading by key are covered
 * too.
 */
#include "halvane/scenes/loading/loading_progress_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "platform/assets/texture.h"
#include "platform/engine.h"
#include "platform/tasks/completion_source.h"

namespace halvane {
namespace {

using platform::AsyncOperation;
using platform::AsyncOperationHandle;
using platform::CompletionSource;
using platform::Task;

// A progress signal gives its fraction through Percent(), where 1 means that the step is full.
struct TestProgressSignal {
  float value = 0;
  float Percent() const { return value; }
};
struct OtherProgressSignal {
  float value = 0;
  float Percent() const { return value; }
};

class LoadingProgressTrackerTest : public ::testing::Test {
 protected:
  LoadingProgressTrackerTest() {
    // The signal types are declared on the bus before a test has the tracker listen for them.
    bus->DeclareSignal<TestProgressSignal>();
    bus->DeclareSignal<OtherProgressSignal>();
    tracker.SetShowProgress([this](float ratio) { shown.push_back(ratio); });
  }

  // A load the test drives by hand.
  static std::shared_ptr<AsyncOperation> NewLoad() { return std::make_shared<AsyncOperation>(); }
  // Ends the operation as a success with no error text. The value goes in as a shared_ptr, and
  // tests read it back through the int* that the tracked task returns.
  static void Succeed(AsyncOperation& op, int value) {
    op.CompleteWithValue(std::make_shared<int>(value), true, "");
  }

  void Frame() { engine.loop.Step(1.0 / 60); }

  // The size is asserted first because the loop indexes both vectors. A failed ASSERT leaves only
  // this helper, so the calling test goes on.
  static void ExpectFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "at " << i;
  }

  platform::Engine engine;
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  // Declared after the engine and the bus because it is built from both; it is therefore also
  // destroyed before them.
  LoadingProgressTracker tracker{bus, &engine.loop};
  std::vector<float> shown;
};

// [SECTION] The sums

TEST_F(LoadingProgressTrackerTest, TheLoadingProgressSumsBehaveAsTheStepRulesSay) {
  // One load step: each row is the fractions it reports, one per frame, and
  // the bar's values shown meanwhile and after the load has succeeded.
  struct Case {
    const char* name;
    std::vector<float> reports;
    std::vector<float> shownWhileRunning;
  };
  const Case cases[] = {
      {"a repeated fraction is applied once", {0.3F, 0.3F, 0.8F}, {0.3F, 0.8F}},
      {"no report until done", {}, {}},
      {"a fraction that falls back lowers the sum", {0.6F, 0.4F}, {0.6F, 0.4F}},
      {"a report of 0 is no change", {0.0F, 0.5F}, {0.5F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto signals = std::make_shared<platform::SignalBus>();
    // Each row gets its own tracker, so its step count and sum start from zero.
    LoadingProgressTracker one(signals, &engine.loop);
    std::vector<float> seen;
    one.SetShowProgress([&](float ratio) { seen.push_back(ratio); });

    auto op = NewLoad();
    Task<int*> load = one.TrackProgress(AsyncOperationHandle<int>(op));
    EXPECT_EQ(one.LoadingSteps(), 1);
    for (float report : c.reports) {
      op->ReportProgress(report);
      // The load's progress is picked up as the loop steps, so each report needs its own frame;
      // two reports in one frame could not be told apart.
      Frame();
    }
    // With a single step the bar equals that step's fraction. For reports of 0.6 and 0.4 the
    // second takes 0.2 off the sum, so the bar falls to 0.4, while a repeated 0.3 changes nothing
    // and is not shown again.
    ExpectFloats(seen, c.shownWhileRunning);
    // No frame follows: success must fill the step at once, adding whatever is left, such as 0.2
    // after a last report of 0.8 or the full 1.0 when nothing was reported.
    Succeed(*op, 7);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(*load.Result(), 7);
    EXPECT_FLOAT_EQ(seen.back(), 1.0F);
    EXPECT_FLOAT_EQ(one.LoadingProgress(), 1.0F);
  }
}

TEST_F(LoadingProgressTrackerTest, ProgressSignalsFeedTheirStepUntilTheFirstFullPercent) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> percents;
    std::vector<float> shown;
    bool stillListening;
  };
  // Fractions are brought into range before they count: 5.0 becomes 1 and also ends the listening,
  // while a NaN becomes 0 and leaves it going. Unlike a load's reports, an equal signal is shown
  // again.
  const Case cases[] = {
      {"stops listening at 1", {0.0F, 0.5F, 1.0F, 0.2F}, {0.0F, 0.5F, 1.0F}, false},
      {"every signal updates, equal or not", {0.25F, 0.25F}, {0.25F, 0.25F}, true},
      {"a percent above 1 counts as a full step", {5.0F, 0.5F}, {1.0F}, false},
      {"no number counts as no progress", {nan, 0.5F}, {0.0F, 0.5F}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto signals = std::make_shared<platform::SignalBus>();
    signals->DeclareSignal<TestProgressSignal>();
    LoadingProgressTracker one(signals, &engine.loop);
    std::vector<float> seen;
    one.SetShowProgress([&](float ratio) { seen.push_back(ratio); });
    one.TrackProgress<TestProgressSignal>();
    EXPECT_EQ(one.LoadingSteps(), 1);
    for (float percent : c.percents) signals->Fire(TestProgressSignal{percent});
    ExpectFloats(seen, c.shown);
    const std::size_t before = seen.size();
    // An extra signal tests the subscription: since even an unchanged percent reaches the view, a
    // list that does not grow means the step has stopped listening.
    signals->Fire(TestProgressSignal{0.1F});
    EXPECT_EQ(seen.size() > before, c.stillListening);
  }
}

TEST_F(LoadingProgressTrackerTest, TheBarIsTheSumOverTheStepCountOfTheMoment) {
  CompletionSource<> plain;
  Task<> plainStep = tracker.TrackProgress(plain.GetTask());
  auto op = NewLoad();
  Task<int*> loadStep = tracker.TrackProgress(AsyncOperationHandle<int>(op));
  tracker.TrackProgress<TestProgressSignal>();
  EXPECT_EQ(tracker.LoadingSteps(), 3);
  EXPECT_FLOAT_EQ(tracker.Ratio(), 0.0F);

  // A plain task reports no fractions, so its step goes from 0 straight to 1 on completion.
  plain.TrySetResult();
  EXPECT_TRUE(plainStep.IsCompletedSuccessfully());
  op->ReportProgress(0.5F);
  Frame();
  bus->Fire(TestProgressSignal{0.5F});
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 2.0F);
  // The sum of 2.0 over three steps gives about 0.667.
  EXPECT_FLOAT_EQ(tracker.Ratio(), (1.0F + 0.5F + 0.5F) / 3.0F);
  EXPECT_FLOAT_EQ(shown.back(), (1.0F + 0.5F + 0.5F) / 3.0F);

  // A step registered late lowers the ratio at once.
  CompletionSource<int> late;
  Task<int> lateStep = tracker.TrackProgress(late.GetTask());
  // The sum stays at 2.0 while the count goes from 3 to 4, so the ratio drops from about 0.667 to
  // 0.5 before the new work has done anything.
  EXPECT_FLOAT_EQ(tracker.Ratio(), 2.0F / 4.0F);

  late.TrySetResult(11);
  Succeed(*op, 1);
  bus->Fire(TestProgressSignal{1.0F});
  EXPECT_EQ(lateStep.Result(), 11);
  // The late step adds 1, and the load and the signal add their missing 0.5 each, so the sum is
  // 4.0 over 4 steps.
  EXPECT_FLOAT_EQ(tracker.Ratio(), 1.0F);
  EXPECT_FLOAT_EQ(shown.back(), 1.0F);
}

TEST_F(LoadingProgressTrackerTest, TheLoadingScreensOwnStartStepKeepsTheBarBelowFull) {
  // Counts one step that has no work behind it. As nothing ever fills it, one finished task gives
  // 1 of 2, or 0.5, and more finished tasks would still leave the bar short of 1.
  tracker.SetLoadingSteps(1);
  tracker.SetLoadingProgress(0);
  // Setting the progress reaches the view directly, even when the value is 0.
  EXPECT_FLOAT_EQ(shown.back(), 0.0F);
  Task<> done = tracker.TrackProgress(Task<>::Completed());
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_EQ(tracker.LoadingSteps(), 2);
  EXPECT_FLOAT_EQ(shown.back(), 0.5F);
}

// [SECTION] Failures

TEST_F(LoadingProgressTrackerTest, FailedWorkEndsItsTaskWithTheErrorAndLeavesItsStepShort) {
  auto op = NewLoad();
  Task<int*> load = tracker.TrackProgress(AsyncOperationHandle<int>(op));
  op->ReportProgress(0.4F);
  Frame();
  op->Fail("no such asset");
  Frame();
  EXPECT_TRUE(load.IsFaulted());
  EXPECT_THROW(load.Result(), platform::AssetLoadError);
  // Progress made before the failure stays in the sum; it is neither taken back nor filled up to
  // 1.
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 0.4F);

  CompletionSource<> plain;
  Task<> plainStep = tracker.TrackProgress(plain.GetTask());
  plain.TrySetException(std::make_exception_ptr(std::runtime_error("pool failed")));
  EXPECT_TRUE(plainStep.IsFaulted());
  EXPECT_THROW(plainStep.Result(), std::runtime_error);
  // The failed plain step adds nothing but still counts, so the ratio is now 0.4 / 2 = 0.2.
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 0.4F);
  EXPECT_EQ(tracker.LoadingSteps(), 2);

  // An empty handle fails at once.
  Task<int*> empty = tracker.TrackProgress(AsyncOperationHandle<int>());
  // The failure is there without a frame being stepped.
  EXPECT_TRUE(empty.IsFaulted());
  empty.Exception();
}

// [SECTION] Threads and lifetime

TEST_F(LoadingProgressTrackerTest, SignalsFiredOnAWorkerApplyOnTheMainThreadInTheOrderReceived) {
  tracker.TrackProgress<TestProgressSignal>();
  std::thread worker([&] {
    bus->Fire(TestProgressSignal{0.2F});
    bus->Fire(TestProgressSignal{0.6F});
    bus->Fire(TestProgressSignal{1.0F});
    bus->Fire(TestProgressSignal{0.3F});
  });
  // Joining first makes the result certain: all four signals have been fired, yet the main loop
  // has not run, so nothing may have changed.
  worker.join();
  EXPECT_TRUE(shown.empty());
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 0.0F);
  Frame();
  // The queue is applied in order during one frame. The 1.0 fills the step and ends the listening,
  // so the 0.3 queued behind it is dropped.
  ExpectFloats(shown, {0.2F, 0.6F, 1.0F});
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 1.0F);
}

TEST_F(LoadingProgressTrackerTest, WorkThatOutlivesTheTrackerNoLongerReachesTheView) {
  auto signals = std::make_shared<platform::SignalBus>();
  signals->DeclareSignal<TestProgressSignal>();
  // The operation, source and tasks are declared outside the inner block so that they are still in
  // use after the tracker is destroyed.
  auto op = NewLoad();
  CompletionSource<> plain;
  Task<int*> load;
  Task<> plainStep;
  std::vector<float> seen;
  {
    LoadingProgressTracker shortLived(signals, &engine.loop);
    shortLived.SetShowProgress([&](float ratio) { seen.push_back(ratio); });
    load = shortLived.TrackProgress(AsyncOperationHandle<int>(op));
    plainStep = shortLived.TrackProgress(plain.GetTask());
    shortLived.TrackProgress<TestProgressSignal>();
    std::thread worker([&] { signals->Fire(TestProgressSignal{0.5F}); });
    worker.join();  // queued for the main thread, then the tracker goes
  }
  op->ReportProgress(0.5F);
  Frame();
  signals->Fire(TestProgressSignal{0.7F});
  Succeed(*op, 3);
  plain.TrySetResult();
  // None of the routes may call the view any more: the signal queued earlier, the polled progress,
  // a newly fired signal or the completions.
  EXPECT_TRUE(seen.empty());
  // The tracked tasks still deliver their results, so code awaiting them does not depend on the
  // tracker's lifetime.
  EXPECT_EQ(*load.Result(), 3);
  EXPECT_TRUE(plainStep.IsCompletedSuccessfully());
}

// [SECTION] Preloads

class PreloadTest : public LoadingProgressTrackerTest {
 protected:
  PreloadTest() {
    for (const char* key : {"Cat", "Bowl"}) system.RegisterAsset(key, std::make_shared<platform::Texture>(key, 1, 1));
    // Loads that take frames keep the preload pending at first, which lets the test see it
    // unfinished before any frame is stepped.
    system.SetLoadFrames(2);
  }
  // Refers to the engine's own asset system, so loads move forward when Frame steps that engine.
  // It comes before `assets`, which is built from it.
  platform::AssetSystem& system = engine.assets;
  corbelin::GameAssets assets{system};
};

TEST_F(PreloadTest, EveryKeyIsOneStepAndThePreloadEndsWhenAllAreLoaded) {
  Task<> preload = tracker.PreloadAssets<platform::Texture>(assets, "1.MainScene", {"Cat", "Bowl"});
  EXPECT_EQ(tracker.LoadingSteps(), 2);
  EXPECT_FALSE(preload.IsDone());
  // The limit of five frames leaves room beyond the two set for a load and keeps a stuck preload
  // from looping forever.
  for (int frame = 0; frame < 5 && !preload.IsDone(); ++frame) Frame();
  ASSERT_TRUE(preload.IsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(tracker.Ratio(), 1.0F);
  // The assets stay loaded for the next scene.
  EXPECT_TRUE(assets.LoadedAssets().contains("Cat"));
  EXPECT_TRUE(assets.LoadedAssets().contains("Bowl"));
}

TEST_F(PreloadTest, NoKeysAddNoStepAndCompleteAtOnce) {
  Task<> preload = tracker.PreloadAssets<platform::Texture>(assets, "1.MainScene", {});
  EXPECT_TRUE(preload.IsCompletedSuccessfully());
  EXPECT_EQ(tracker.LoadingSteps(), 0);
  // With no step added there is nothing to show, so the view is not called at all.
  EXPECT_TRUE(shown.empty());
}

TEST_F(PreloadTest, AMissingKeyFailsThePreloadAfterTheOthersHaveLoaded) {
  Task<> preload = tracker.PreloadAssets<platform::Texture>(assets, "1.MainScene", {"Cat", "NoSuchKey"});
  for (int frame = 0; frame < 5 && !preload.IsDone(); ++frame) Frame();
  ASSERT_TRUE(preload.IsFaulted());
  EXPECT_THROW(preload.Result(), platform::AssetLoadError);
  // The key that loads fills its step and the missing one stays at 0, so the sum is 1.0 over 2
  // steps and the bar would stop at 0.5.
  EXPECT_FLOAT_EQ(tracker.LoadingProgress(), 1.0F);
  EXPECT_EQ(tracker.LoadingSteps(), 2);
}

}  // namespace
}  // namespace halvane
