#pragma once
// The levels whose cut scene carries their own number.

namespace pellucor {

struct LevelCutSceneConfig {
  // The highest level whose cut-scene number equals the level number.
  static constexpr int MaxLevel = 74;
};

}  // namespace pellucor
