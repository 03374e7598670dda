#pragma once
// The fed cat during a feed-the-cat level: its meals and its stats. A meal
// raises hunger toward the level's maximum over AnimationDuration while
// the cat plays its eat animation; the first meal of a level that reaches
// the maximum asks the mode for its end branch. Later meals that reach it
// too (meals may overlap) ask nothing, so a level ends once; the next
// level's ResetStat opens the end again.
//
// One per main scene, made with the feed-the-cat installer.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"

namespace pellucor {


class FtcCatController {
 public:
  using Inject = platform::Inject<FtcCatView, platform::SignalBus, RunTimeData, FtcLevelDataCache>;

  static constexpr float AnimationDuration = 3.0F;

  FtcCatController(std::shared_ptr<FtcCatView> ftcCatView, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache);

  // Starts a meal worth `addValue` once the level's row is known. onUpdate
  // gets hunger as a fraction of the level's maximum.
  void Eat(float addValue, std::function<void()> onStart, std::function<void(float)> onUpdate,
           std::function<void()> onCompleted);
  // Hunger back to the level's start; a clean cat's cleanliness too. The
  // poop item shows while the cat is below the level's cleanliness.
  platform::Task<> ResetStat();

  // Whether hunger stands at the maximum of the level of the last meal.
  bool LastMealFilledCat() const;
  // Where the cat's speech bubbles show.
  glm::vec3 BubbleChatPosition() const;

 private:
  platform::Task<> EatAsync(float addValue, std::function<void()> onStart, std::function<void(float)> onUpdate,
                            std::function<void()> onCompleted);
  void OnEatCompleted();

  std::shared_ptr<FtcCatView> ftcCatView_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache_;
  float lastMaxStarveStat_ = 0.0F;
  bool levelEndRequested_ = false;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
