/*
 * Runs the cat's side of a meal and resets its stats for a level. Eat reads the level row first,
 * then passes the work to the shared cat stat, wrapping the caller's callbacks with the cat's
 * animations. The final callback requests the end of the level, and a flag lets that request out
 * once until ResetStat clears it. Both coroutines check the alive token after waiting for the row,
 * before they use members again.
 */
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"

#include <cmath>
#include <limits>
#include <utility>

#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "pellucor/main/gameplay/ftc/states/ftc_pre_process_end_state.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

FtcCatController::FtcCatController(std::shared_ptr<FtcCatView> ftcCatView,
                                   std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<RunTimeData> runTimeData,
                                   std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache)
    : ftcCatView_(std::move(ftcCatView)),
      signalBus_(std::move(signalBus)),
      runTimeData_(std::move(runTimeData)),
      ftcLevelDataCache_(std::move(ftcLevelDataCache)) {}

void FtcCatController::Eat(float addValue, std::function<void()> onStart, std::function<void(float)> onUpdate,
                           std::function<void()> onCompleted) {
  EatAsync(addValue, std::move(onStart), std::move(onUpdate), std::move(onCompleted)).Forget();
}

platform::Task<> FtcCatController::EatAsync(float addValue, std::function<void()> onStart,
                                            std::function<void(float)> onUpdate, std::function<void()> onCompleted) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const FtcLevelDataRecord record = co_await ftcLevelDataCache_->GetCurrentFtcLevelData();
  platform::ThrowIfEnded(alive, "The feed-the-cat cat");
  // Kept for LastMealFilledCat, which has no level row of its own to read.
  lastMaxStarveStat_ = record.MaxStarveStat;
  runTimeData_->CatStat().Eat(
      record, addValue, AnimationDuration,
      [onStart = std::move(onStart)] {
        // Looked up when the callback runs, so a cat that is gone is skipped while the caller's
        // callback still runs.
        if (CatView* cat = CatView::Instance()) cat->PlayEat();
        if (onStart) onStart();
      },
      std::move(onUpdate),
      [onCompleted = std::move(onCompleted)] {
        if (CatView* cat = CatView::Instance()) cat->PlayIdle();
        if (onCompleted) onCompleted();
      },
      [this, alive] {
        if (*alive) OnEatCompleted();
      });
}

void FtcCatController::OnEatCompleted() {
  // Further completions in the same level must not fire the state change again.
  if (levelEndRequested_) return;
  levelEndRequested_ = true;
  signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcPreProcessEndState)});
}

bool FtcCatController::LastMealFilledCat() const {
  // With a maximum of 200, a stat of 100 gives false and 200 gives true.
  return runTimeData_->CatStat().StarveStat >= lastMaxStarveStat_;
}

glm::vec3 FtcCatController::BubbleChatPosition() const {
  if (const CatView* cat = CatView::Instance()) return cat->BubbleChatPosition();
  return ftcCatView_->GetTransform().Position();
}

platform::Task<> FtcCatController::ResetStat() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  levelEndRequested_ = false;
  const FtcLevelDataRecord record = co_await ftcLevelDataCache_->GetCurrentFtcLevelData();
  platform::ThrowIfEnded(alive, "The feed-the-cat cat");
  GameplayCatStat& stat = runTimeData_->CatStat();
  stat.StarveStat = record.InitStarveStat;
  // A cat that is still dirty keeps its dirt stat; only a clean one takes the new level's starting
  // value.
  if (stat.IsClean) {
    stat.DirtyStat = record.InitDirtyStat;
    // No positive difference is below denorm_min, so this holds only for equal values: 100 against
    // a maximum of 100 is clean, 99 is not.
    stat.IsClean = std::fabs(stat.DirtyStat - record.MaxDirtyStat) < std::numeric_limits<float>::denorm_min();
  }
  // The poop shows exactly while the stat is below the maximum.
  if (platform::GameObject* poop = ftcCatView_->dirtyItem.Get()) poop->SetActive(stat.DirtyStat < record.MaxDirtyStat);
}

}  // namespace pellucor
