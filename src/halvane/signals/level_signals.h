#pragma once
// The template's level signals, fired by the level data controller before
// the current level moves on.

#include <map>
#include <optional>
#include <string>

namespace halvane {

struct LevelStartedSignal {
  int Level = 0;
};

// A level was won or lost; `Time` is the seconds played as the caller gave
// them. `CurrentIdToValue` is none from the template.
struct LevelEndedSignal {
  int Level = 0;
  bool IsWin = false;
  int Time = 0;
  std::optional<std::map<std::string, int>> CurrentIdToValue;
};

struct LevelSkippedSignal {
  int Level = 0;
  int Time = 0;
};

}  // namespace halvane
