/*
 * Fills the feature settings structs from JSON, one from_json overload per struct. The overload
 * for GameFeaturesSetting takes the root object, and its nested blocks have overloads of their own
 * here. nlohmann-json finds these by argument-dependent lookup, so they must stay in the namespace
 * of their types.
 */
#include <nlohmann/json.hpp>
#include "halvane/configs/game_events/game_features_setting.h"

#include "platform/json/json_members.h"

namespace halvane {

using platform::ReadIfPresent;

void from_json(const nlohmann::json& json, GameEventRacingConfig& value) {
  platform::RequireObject(json, "racingConfig");
  ReadIfPresent(json, "RacingCurrency", value.RacingCurrency);
  ReadIfPresent(json, "RacingScoreMax", value.RacingScoreMax);
  ReadIfPresent(json, "RacingMaxProgressionPercent", value.RacingMaxProgressionPercent);
  ReadIfPresent(json, "RacingDay", value.RacingDay);
  ReadIfPresent(json, "RewardValue", value.RewardValue);
  ReadIfPresent(json, "IconAddressableSet", value.IconAddressableSet);
}

void from_json(const nlohmann::json& json, DailyRewardConfig& value) {
  platform::RequireObject(json, "dailyRewardConfig");
  ReadIfPresent(json, "isCustomScreenTrigger", value.isCustomScreenTrigger);
  ReadIfPresent(json, "screenTriggerIds", value.screenTriggerIds);
  // Stored as a number: nlohmann converts a plain enum through its integer value, so 1 becomes
  // NextDay. Renumbering the enum would change what existing assets mean.
  ReadIfPresent(json, "preReceiveDailyRewardStrategy", value.preReceiveDailyRewardStrategy);
  ReadIfPresent(json, "showOnFirstOpen", value.showOnFirstOpen);
  // If the block is absent or not an object, the map keeps what it held.
  if (auto it = json.find("preReceiveConfig"); it != json.end() && it->is_object()) {
    // A missing list counts as empty, but one of the wrong type makes nlohmann throw.
    const auto keys = it->value("keys", std::vector<int>{});
    const auto values = it->value("values", std::vector<bool>{});
    std::map<int, bool> config;
    // Pairs the lists by index and stops at the shorter: keys [1, 2, 3] with values [true, false]
    // give {1: true, 2: false}. A repeated day keeps its last value.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) config[keys[i]] = values[i];
    // Replaces the whole map only after both lists were read, so nothing from before is merged in,
    // and two empty lists clear it.
    value.preReceiveConfig = std::move(config);
  }
  ReadIfPresent(json, "dailyRewardAdPlacementId", value.dailyRewardAdPlacementId);
  ReadIfPresent(json, "notificationId", value.notificationId);
}

void from_json(const nlohmann::json& json, QuestSystemConfig& value) {
  platform::RequireObject(json, "questSystemConfig");
  ReadIfPresent(json, "showNotificationAfterSession", value.showNotificationAfterSession);
  ReadIfPresent(json, "enableQuestClaimSound", value.enableQuestClaimSound);
  ReadIfPresent(json, "questClaimSoundKey", value.questClaimSoundKey);
  ReadIfPresent(json, "enableQuestNotificationSoundKey", value.enableQuestNotificationSoundKey);
  ReadIfPresent(json, "questNotificationSoundKey", value.questNotificationSoundKey);
}

void from_json(const nlohmann::json& json, GameFeaturesSetting& value) {
  platform::RequireObject(json, "GameFeaturesSetting");
  ReadIfPresent(json, "enableRacingEvent", value.enableRacingEvent);
  ReadIfPresent(json, "racingConfig", value.racingConfig);
  ReadIfPresent(json, "enableDailyReward", value.enableDailyReward);
  ReadIfPresent(json, "dailyRewardConfig", value.dailyRewardConfig);
  ReadIfPresent(json, "enableBadgeNotify", value.enableBadgeNotify);
  ReadIfPresent(json, "enableQuestSystem", value.enableQuestSystem);
  ReadIfPresent(json, "questSystemConfig", value.questSystemConfig);
}

}  // namespace halvane
