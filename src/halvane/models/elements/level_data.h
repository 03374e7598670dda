#pragma once
// The player's results of one level (an element of HalvaneUserLevelData).

#include <nlohmann/json_fwd.hpp>

namespace halvane {

class LevelData {
 public:
  enum class Status : int { Locked = 0, Passed = 1, Skipped = 2 };

  LevelData() = default;
  LevelData(int level, Status status, int loseCount, int winCount, int starCount);

  int Level = 0;  // equal to its key
  Status LevelStatus = Status::Locked;
  int StarCount = 0;  // 0 to 3, written by the level-select screen
  int LoseCount = 0;
  int WinCount = 0;
};

void to_json(nlohmann::json& json, const LevelData& value);
void from_json(const nlohmann::json& json, LevelData& value);

}  // namespace halvane
