#pragma once
// The daily reward's settings block of the feature settings.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace halvane {

enum class PreReceiveDailyRewardStrategy : int { None = 0, NextDay = 1, Custom = 2 };

struct DailyRewardConfig {
  bool isCustomScreenTrigger = false;   // open on screenTriggerIds instead of the home screens
  std::vector<std::string> screenTriggerIds;
  PreReceiveDailyRewardStrategy preReceiveDailyRewardStrategy = PreReceiveDailyRewardStrategy::None;
  bool showOnFirstOpen = false;
  std::map<int, bool> preReceiveConfig;  // day to whether it may be taken early (Custom)
  std::string dailyRewardAdPlacementId = "DailyReward";
  std::string notificationId = "daily_reward";

  bool isCustomPreReceive() const { return preReceiveDailyRewardStrategy == PreReceiveDailyRewardStrategy::Custom; }
};

// Members missing from the asset keep the defaults above; preReceiveConfig
// is stored as {"keys": [...], "values": [...]}.
void from_json(const nlohmann::json& json, DailyRewardConfig& value);

}  // namespace halvane
