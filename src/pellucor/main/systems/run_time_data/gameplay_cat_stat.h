#pragma once
// The fed cat's hunger and cleanliness during one feed-the-cat level, with
// tweened changes that report their progress. Owned by RunTimeData; nothing
// of it is stored. The feed-the-cat controller resets the three values from
// the level's record at the start of each level.

#include <functional>
#include <memory>

#include "pellucor/blueprints/ftc_level_data_blueprint.h"

namespace pellucor {

class GameplayCatStat {
 public:
  GameplayCatStat() = default;
  ~GameplayCatStat();
  GameplayCatStat(const GameplayCatStat&) = delete;
  GameplayCatStat& operator=(const GameplayCatStat&) = delete;

  bool IsClean = true;
  float StarveStat = 0.0F;  // fullness, rising while the cat eats
  float DirtyStat = 0.0F;   // cleanliness, rising while the player cleans

  // Tweens StarveStat to min(StarveStat + addValue, the level's
  // MaxStarveStat) over `duration` seconds (default ease): onStart when the
  // tween starts; at every step StarveStat takes the value and onUpdate gets
  // it as a fraction of the maximum; at the end onTweenCompleted, and, when
  // the maximum was reached, onEatCompleted at a later frame. Any callback
  // may be empty.
  void Eat(const FtcLevelDataRecord& ftcLevelDataRecord, float addValue, float duration,
           std::function<void()> onStart, std::function<void(float)> onUpdate,
           std::function<void()> onTweenCompleted, std::function<void()> onEatCompleted);

  // The same on DirtyStat up to the level's MaxDirtyStat; reaching it sets
  // IsClean and runs onCleanCompleted right before onTweenCompleted.
  void Clean(const FtcLevelDataRecord& ftcLevelDataRecord, float addValue, float duration,
             std::function<void()> onStart, std::function<void(float)> onUpdate,
             std::function<void()> onTweenCompleted, std::function<void()> onCleanCompleted);

 private:
  // Tweens still playing when the stats end stop writing into them.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pellucor
