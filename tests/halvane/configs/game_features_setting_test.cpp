#include "halvane/configs/game_events/game_features_setting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/resources/resources.h"

namespace halvane {
namespace {

TEST(GameFeaturesSettingTest, TheShippedAssetLoadsWithItsBlocks) {
  auto setting = platform::Resources::Load<GameFeaturesSetting>(GameFeaturesSetting::ResourcePath);
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->RacingConfig().RacingScoreMax, 1000);
  EXPECT_FLOAT_EQ(setting->RacingConfig().RacingMaxProgressionPercent, 0.8F);
  EXPECT_TRUE(setting->DailyRewardConfig().isCustomScreenTrigger);
  EXPECT_EQ(setting->DailyRewardConfig().screenTriggerIds,
            (std::vector<std::string>{"1.MainScene/HomeScreenView"}));
  EXPECT_EQ(setting->DailyRewardConfig().notificationId, "daily_reward");
  EXPECT_EQ(setting->QuestSystemConfig().showNotificationAfterSession, 2);
  EXPECT_EQ(setting, platform::Resources::Load<GameFeaturesSetting>(GameFeaturesSetting::ResourcePath));
}

TEST(GameFeaturesSettingTest, MissingMembersKeepTheirDefaults) {
  GameFeaturesSetting setting;
  from_json(nlohmann::json::parse(R"({"dailyRewardConfig": {"showOnFirstOpen": true,
      "preReceiveDailyRewardStrategy": 2, "preReceiveConfig": {"keys": [2, 5], "values": [true, false]}}})"),
            setting);
  EXPECT_TRUE(setting.DailyRewardConfig().showOnFirstOpen);
  EXPECT_TRUE(setting.DailyRewardConfig().isCustomPreReceive());
  EXPECT_EQ(setting.DailyRewardConfig().preReceiveConfig, (std::map<int, bool>{{2, true}, {5, false}}));
  EXPECT_EQ(setting.DailyRewardConfig().dailyRewardAdPlacementId, "DailyReward");
  EXPECT_EQ(setting.RacingConfig().RacingDay, 7);
  EXPECT_EQ(setting.QuestSystemConfig().questClaimSoundKey, "");
}

}  // namespace
}  // namespace halvane
