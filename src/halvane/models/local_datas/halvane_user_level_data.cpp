/*
 * Changes level results and converts the level progress to and from its stored form. In memory the
 * levels are keyed by int, but JSON keys are texts, so both writers turn the number into decimal
 * text and from_json parses it back strictly. StoredText and to_json must yield the same text,
 * which is why StoredText sorts the levels again by their text keys.
 */
#include "halvane/models/local_datas/halvane_user_level_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "platform/json/json_members.h"
#include "halvane/models/local_datas/record_texts.h"
#include "platform/json/json_text_writer.h"
#include "platform/json/json_error.h"

namespace halvane {

platform::TypeId HalvaneUserLevelData::ControllerType() const {
  return platform::TypeIdOf<HalvaneLevelDataController>();
}

// An entry whose pointer is null counts as missing. No entry is ever created here, so the level
// must have been added to the map beforehand.
void HalvaneUserLevelData::SetLevelStatusByLevel(int level, LevelData::Status status) {
  auto it = LevelToLevelData.find(level);
  if (it == LevelToLevelData.end() || !it->second) {
    throw std::out_of_range("The level data has no entry of level " + std::to_string(level));
  }
  it->second->LevelStatus = status;
}

std::string StoredText(const HalvaneUserLevelData& value) {
  // The level keys are texts, so "10" comes before "9" as in to_json.
  std::vector<std::pair<std::string, const LevelData*>> levels;
  // The pairs only borrow the LevelData pointers; value keeps the entries alive until the text is
  // finished.
  levels.reserve(value.LevelToLevelData.size());
  for (const auto& [level, data] : value.LevelToLevelData) {
    if (data) levels.emplace_back(std::to_string(level), data.get());
  }
  // The map yields 9 before 10, but as texts "10" sorts before "9", and the object keys of to_json
  // come in text order.
  std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  platform::JsonTextWriter out;
  out.BeginObject();
  out.Member("CurrentLevel", value.CurrentLevel).Member("LastUnlockRewardLevel", value.LastUnlockRewardLevel);
  out.Key("LevelToLevelData").BeginObject();
  for (const auto& [key, data] : levels) {
    out.Key(key).BeginObject();
    out.Member("Level", data->Level)
        .Member("LevelStatus", static_cast<int>(data->LevelStatus))
        .Member("LoseCount", data->LoseCount)
        .Member("StarCount", data->StarCount)
        .Member("WinCount", data->WinCount);
    out.EndObject();
  }
  out.EndObject();
  // Written after the levels because "UnlockedFeature" sorts behind "LevelToLevelData"; moving it
  // up beside the other plain members would break the match with to_json.
  out.Member("UnlockedFeature", static_cast<int>(value.UnlockedFeature));
  out.EndObject();
  return out.Take();
}

void to_json(nlohmann::json& json, const HalvaneUserLevelData& value) {
  // An explicit empty object, so that a player without level entries gets {} and not null.
  nlohmann::json levels = nlohmann::json::object();
  for (const auto& [level, data] : value.LevelToLevelData) {
    if (data) levels[std::to_string(level)] = *data;
  }
  json = nlohmann::json{{"UnlockedFeature", static_cast<int>(value.UnlockedFeature)},
                        {"CurrentLevel", value.CurrentLevel},
                        {"LevelToLevelData", std::move(levels)},
                        {"LastUnlockRewardLevel", value.LastUnlockRewardLevel}};
}

// The plain members are assigned before the level map is parsed, so a bad level key throws with
// those already replaced while the old map is still in place.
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
      // stoi stops at the first character that is no digit and reports how many it used: "12x"
      // gives 12 with used 2, which differs from the key's size 3 and is rejected below.
      level = std::stoi(key, &used);
    } catch (const std::exception&) {
      // Text without a number and numbers too large for int both end here; zero used characters
      // then fail the size comparison.
      used = 0;
    }
    // The empty key needs its own test, since used and size are both 0 for it and would compare
    // equal.
    if (key.empty() || used != key.size()) throw platform::JsonError("level key \"" + key + "\" is not a number");
    // Texts such as "07" and "7" both give level 7; the key that comes later in the object
    // overwrites the earlier one.
    levels[level] = std::make_shared<LevelData>(entry.get<LevelData>());
  }
  // Reached only once every key and entry has been read, and replaces the whole map, not merging
  // with levels it held before.
  value.LevelToLevelData = std::move(levels);
}

}  // namespace halvane
