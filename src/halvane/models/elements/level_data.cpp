/*
 * Builds one level's result entry and converts it to and from JSON, with the status stored as its
 * number.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/elements/level_data.h"

#include "platform/json/json_members.h"

namespace halvane {

// Counts arrive as losses, wins, stars, unlike the field order; all are int, so a mix-up compiles
// silently.
LevelData::LevelData(int level, Status status, int loseCount, int winCount, int starCount)
    : Level(level), LevelStatus(status), StarCount(starCount), LoseCount(loseCount), WinCount(winCount) {}

void to_json(nlohmann::json& json, const LevelData& value) {
  json = nlohmann::json{{"Level", value.Level},
                        {"LevelStatus", static_cast<int>(value.LevelStatus)},
                        {"StarCount", value.StarCount},
                        {"LoseCount", value.LoseCount},
                        {"WinCount", value.WinCount}};
}

// Reads the same keys that to_json writes; Level is stored inside the entry too, and MaxLevel
// relies on it rather than on the map key.
void from_json(const nlohmann::json& json, LevelData& value) {
  platform::RequireObject(json, "a level entry");
  platform::ReadIfPresent(json, "Level", value.Level);
  platform::ReadIfPresent(json, "LevelStatus", value.LevelStatus);
  platform::ReadIfPresent(json, "StarCount", value.StarCount);
  platform::ReadIfPresent(json, "LoseCount", value.LoseCount);
  platform::ReadIfPresent(json, "WinCount", value.WinCount);
}

}  // namespace halvane
