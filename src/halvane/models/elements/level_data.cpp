#include "halvane/models/elements/level_data.h"

#include "halvane/models/local_datas/json_members.h"

namespace halvane {

LevelData::LevelData(int level, Status status, int loseCount, int winCount, int starCount)
    : Level(level), LevelStatus(status), StarCount(starCount), LoseCount(loseCount), WinCount(winCount) {}

void to_json(nlohmann::json& json, const LevelData& value) {
  json = nlohmann::json{{"Level", value.Level},
                        {"LevelStatus", static_cast<int>(value.LevelStatus)},
                        {"StarCount", value.StarCount},
                        {"LoseCount", value.LoseCount},
                        {"WinCount", value.WinCount}};
}

void from_json(const nlohmann::json& json, LevelData& value) {
  json_members::RequireObject(json, "a level entry");
  json_members::ReadIfPresent(json, "Level", value.Level);
  json_members::ReadIfPresent(json, "LevelStatus", value.LevelStatus);
  json_members::ReadIfPresent(json, "StarCount", value.StarCount);
  json_members::ReadIfPresent(json, "LoseCount", value.LoseCount);
  json_members::ReadIfPresent(json, "WinCount", value.WinCount);
}

}  // namespace halvane
