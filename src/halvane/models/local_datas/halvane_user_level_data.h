#pragma once
// The player's level progress, stored under "LD-HalvaneUserLevelData".
// Owned by HalvaneLevelDataController.

#include <map>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/elements/level_data.h"
#include "halvane/models/elements/unlock_type.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneLevelDataController;

class HalvaneUserLevelData : public corbelin::LocalData<HalvaneUserLevelData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneUserLevelData";
  using Controller = HalvaneLevelDataController;
  platform::TypeId ControllerType() const override;

  // The ways of obtaining items open to the player.
  UnlockType UnlockedFeature = UnlockType::Default;
  int CurrentLevel = 1;  // 1-based
  // Per-level results by level number, in level order.
  std::map<int, std::shared_ptr<LevelData>> LevelToLevelData;
  int LastUnlockRewardLevel = 0;  // stored; nothing reads it

  // Sets the status of an existing entry; throws std::out_of_range naming
  // the level when there is none.
  void SetLevelStatusByLevel(int level, LevelData::Status status);
};

// The level map is stored as an object keyed by the level's decimal text.
void to_json(nlohmann::json& json, const HalvaneUserLevelData& value);
void from_json(const nlohmann::json& json, HalvaneUserLevelData& value);

}  // namespace halvane
