#pragma once
// The coloring level progress, stored under "LD-MirravelLevelLocalData":
// the running number of the level the player is on (not yet passed; it only
// grows, one per passed level, and levels beyond the table loop over it)
// and a status per level number. JSON: {"CurrentLevel": 3,
// "LevelToStatus": {"1": 1, "2": 1}} (statuses as numbers).

#include <map>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "halvane/models/elements/level_data.h"

namespace tintfold {

class MirravelLevelLocalData : public corbelin::LocalData<MirravelLevelLocalData> {
 public:
  static constexpr std::string_view kTypeName = "MirravelLevelLocalData";

  int CurrentLevel = 1;
  std::map<int, halvane::LevelData::Status> LevelToStatus;

  void Init() override {}
};

void to_json(nlohmann::json& json, const MirravelLevelLocalData& value);
void from_json(const nlohmann::json& json, MirravelLevelLocalData& value);

}  // namespace tintfold
