#pragma once
// The template's feature settings, a configuration asset read once from
// "GameConfigs/GameFeaturesSetting": the settings blocks of the racing
// event, the daily reward and the quest system. The enable... switches are
// build switches, not read at run time.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/configs/game_events/daily_reward_config.h"
#include "halvane/configs/game_events/game_event_racing_config.h"
#include "halvane/configs/game_events/quest_system_config.h"
#include "platform/resources/config_asset.h"

namespace halvane {

class GameFeaturesSetting : public platform::ConfigAsset {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/GameFeaturesSetting";

  bool enableRacingEvent = false;
  halvane::GameEventRacingConfig racingConfig;
  bool enableDailyReward = false;
  halvane::DailyRewardConfig dailyRewardConfig;
  bool enableBadgeNotify = false;
  bool enableQuestSystem = false;
  halvane::QuestSystemConfig questSystemConfig;

  const halvane::GameEventRacingConfig& RacingConfig() const { return racingConfig; }
  const halvane::DailyRewardConfig& DailyRewardConfig() const { return dailyRewardConfig; }
  const halvane::QuestSystemConfig& QuestSystemConfig() const { return questSystemConfig; }
};

void from_json(const nlohmann::json& json, GameFeaturesSetting& value);

}  // namespace halvane
