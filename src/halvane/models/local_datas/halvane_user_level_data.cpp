#include "halvane/models/local_datas/halvane_user_level_data.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "platform/json/json_members.h"
#include "platform/json/json_error.h"

namespace halvane {

platform::TypeId HalvaneUserLevelData::ControllerType() const {
  return platform::TypeIdOf<HalvaneLevelDataController>();
}

void HalvaneUserLevelData::SetLevelStatusByLevel(int level, LevelData::Status status) {
  auto it = LevelToLevelData.find(level);
  if (it == LevelToLevelData.end() || !it->second) {
    throw std::out_of_range("The level data has no entry of level " + std::to_string(level));
  }
  it->second->LevelStatus = status;
}

void to_json(nlohmann::json& json, const HalvaneUserLevelData& value) {
  nlohmann::json levels = nlohmann::json::object();
  for (const auto& [level, data] : value.LevelToLevelData) {
    if (data) levels[std::to_string(level)] = *data;
  }
  json = nlohmann::json{{"UnlockedFeature", static_cast<int>(value.UnlockedFeature)},
                        {"CurrentLevel", value.CurrentLevel},
                        {"LevelToLevelData", std::move(levels)},
                        {"LastUnlockRewardLevel", value.LastUnlockRewardLevel}};
}

void from_json(const nlohmann::json& json, HalvaneUserLevelData& value) {
  platform::RequireObject(json, "HalvaneUserLevelData");
  platform::ReadIfPresent(json, "UnlockedFeature", value.UnlockedFeature);
  platform::ReadIfPresent(json, "CurrentLevel", value.CurrentLevel);
  platform::ReadIfPresent(json, "LastUnlockRewardLevel", value.LastUnlockRewardLevel);
  auto it = json.find("LevelToLevelData");
  if (it == json.end() || it->is_null()) return;
  platform::RequireObject(*it, "LevelToLevelData");
  std::map<int, std::shared_ptr<LevelData>> levels;
  for (const auto& [key, entry] : it->items()) {
    std::size_t used = 0;
    int level = 0;
    try {
      level = std::stoi(key, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (key.empty() || used != key.size()) throw platform::JsonError("level key \"" + key + "\" is not a number");
    levels[level] = std::make_shared<LevelData>(entry.get<LevelData>());
  }
  value.LevelToLevelData = std::move(levels);
}

}  // namespace halvane
