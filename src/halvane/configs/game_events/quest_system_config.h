#pragma once
// The quest system's settings block of the feature settings.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace halvane {

struct QuestSystemConfig {
  int showNotificationAfterSession = 0;  // the banner shows from this many app starts on
  bool enableQuestClaimSound = false;
  std::string questClaimSoundKey;  // nothing plays when empty
  bool enableQuestNotificationSoundKey = false;
  std::string questNotificationSoundKey;
};

void from_json(const nlohmann::json& json, QuestSystemConfig& value);

}  // namespace halvane
