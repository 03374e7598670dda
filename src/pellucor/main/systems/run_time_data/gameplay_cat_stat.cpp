/*
 * Raises the fed cat's two stats by tweens and passes their progress to the caller's callbacks.
 * Eat and Clean share one pattern: cap the target, tween the field, report a fraction, then
 * compare the field with the maximum at the end. Every tween callback checks a shared alive flag
 * before it touches the object, because a tween can outlast it. They differ in how they announce a
 * full stat: Eat does so from a separate task at a later frame, Clean within the completion
 * itself.
 */
#include "pellucor/main/systems/run_time_data/gameplay_cat_stat.h"

#include <algorithm>
#include <utility>

#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

namespace {

// Runs `onEatCompleted` at a later frame than the tween's completion.
platform::Task<> RunEatCompleted(std::shared_ptr<bool> alive, std::shared_ptr<bool> tweenCompleted,
                                 std::function<void()> onEatCompleted) {
  co_await platform::NextFrame();
  const auto completed = [tweenCompleted] { return *tweenCompleted; };
  co_await platform::WaitUntil(completed);
  // Checked after the waits, as the stats may have ended in the meantime.
  if (*alive && onEatCompleted) onEatCompleted();
}

}  // namespace

// The tweens hold their own reference to the flag, so they can still read it once this object is
// gone.
GameplayCatStat::~GameplayCatStat() { *alive_ = false; }

void GameplayCatStat::Eat(const FtcLevelDataRecord& ftcLevelDataRecord, float addValue, float duration,
                          std::function<void()> onStart, std::function<void(float)> onUpdate,
                          std::function<void()> onTweenCompleted, std::function<void()> onEatCompleted) {
  const float max = ftcLevelDataRecord.MaxStarveStat;
  // The cap keeps the reported fraction at 1 or below for a stat that starts within its maximum:
  // at 80 of 100, adding 30 gives a target of 100, not 110.
  const float target = std::min(StarveStat + addValue, max);
  const std::shared_ptr<bool> alive = alive_;
  auto tweenCompleted = std::make_shared<bool>(false);
  platform::TweenValue(StarveStat, target, duration,
                       [this, alive](float value) {
                         if (*alive) StarveStat = value;
                       })
      .OnStart([alive, onStart = std::move(onStart)] {
        if (*alive && onStart) onStart();
      })
      .OnUpdate([this, alive, max, onUpdate = std::move(onUpdate)] {
        if (*alive && onUpdate) onUpdate(StarveStat / max);
      })
      .OnComplete([this, alive, max, tweenCompleted, onTweenCompleted = std::move(onTweenCompleted),
                   onEatCompleted = std::move(onEatCompleted)] {
        if (!*alive) return;
        *tweenCompleted = true;
        // Only starts the task, which first waits a frame, so onTweenCompleted below still runs
        // before onEatCompleted.
        if (StarveStat >= max) RunEatCompleted(alive, tweenCompleted, onEatCompleted).Forget();
        if (onTweenCompleted) onTweenCompleted();
      });
}

void GameplayCatStat::Clean(const FtcLevelDataRecord& ftcLevelDataRecord, float addValue, float duration,
                            std::function<void()> onStart, std::function<void(float)> onUpdate,
                            std::function<void()> onTweenCompleted, std::function<void()> onCleanCompleted) {
  const float max = ftcLevelDataRecord.MaxDirtyStat;
  const float target = std::min(DirtyStat + addValue, max);
  const std::shared_ptr<bool> alive = alive_;
  platform::TweenValue(DirtyStat, target, duration,
                       [this, alive](float value) {
                         if (*alive) DirtyStat = value;
                       })
      .OnStart([alive, onStart = std::move(onStart)] {
        if (*alive && onStart) onStart();
      })
      .OnUpdate([this, alive, max, onUpdate = std::move(onUpdate)] {
        if (*alive && onUpdate) onUpdate(DirtyStat / max);
      })
      .OnComplete([this, alive, max, onTweenCompleted = std::move(onTweenCompleted),
                   onCleanCompleted = std::move(onCleanCompleted)] {
        if (!*alive) return;
        // Compares the stat itself, not the target, so a tween that ends below the maximum, say at
        // 60 of 100, leaves IsClean as it was and reports just onTweenCompleted.
        if (DirtyStat >= max) {
          IsClean = true;
          if (onCleanCompleted) onCleanCompleted();
        }
        if (onTweenCompleted) onTweenCompleted();
      });
}

}  // namespace pellucor
