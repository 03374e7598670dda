/*
 * Converts the level progress to and from JSON. Reading replaces the status map only when its key
 * holds a value, so a partial document leaves the map as it was.
 */
#include <nlohmann/json.hpp>
#include "tintfold/models/mirravel_level_local_data.h"

#include "platform/json/json_keyed_map.h"
#include "platform/json/json_members.h"

namespace tintfold {

void to_json(nlohmann::json& json, const MirravelLevelLocalData& value) {
  json = {{"CurrentLevel", value.CurrentLevel}, {"LevelToStatus", platform::WriteDecimalKeyed(value.LevelToStatus)}};
}

void from_json(const nlohmann::json& json, MirravelLevelLocalData& value) {
  platform::RequireObject(json, "MirravelLevelLocalData");
  platform::ReadIfPresent(json, "CurrentLevel", value.CurrentLevel);
  // Tested by hand so that a null counts as missing and never reaches the map reader.
  if (auto it = json.find("LevelToStatus"); it != json.end() && !it->is_null()) {
    value.LevelToStatus = platform::ReadDecimalKeyed<std::map<int, halvane::LevelData::Status>>(*it);
  }
}

}  // namespace tintfold
