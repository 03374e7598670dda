#pragma once
// The template's level facts, fired by the level data controller (and by the
// coloring game) and heard mostly by the analytics handler. A new object is
// made for every fire; listeners only read it.

#include <map>
#include <optional>
#include <string>

namespace halvane {

// A level has started.
struct LevelStartedSignal {
  explicit LevelStartedSignal(int level = 0) : Level(level) {}
  int Level;
};

// A level has ended, won or lost. The sender sets the fields after making it.
struct LevelEndedSignal {
  int Level = 0;
  bool IsWin = false;
  int Time = 0;  // seconds spent in the level
  // Optional per-id values of the level; no sender fills it, so listeners
  // must accept none.
  std::optional<std::map<std::string, int>> CurrentIdToValue;
};

// A level was skipped. The sender sets the fields after making it.
struct LevelSkippedSignal {
  int Level = 0;
  int Time = 0;  // seconds spent before skipping
};

}  // namespace halvane
