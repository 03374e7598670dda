/*
 * Checks that the feature switches stay on until the remote configuration has been fetched, and
 * then take the remote values. A fake remote source holds the fetched flag and the values, and the
 * tests flip that flag while stepping the engine's frames, since the waiting begun by Initialize()
 * goes on in the frame loop. The engine is therefore created first in each test. The second test
 * destroys a config while it is still waiting.
 */
#include "halvane/scenes/features_config/halvane_feature_config.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/log_console.h"
#include "platform/engine.h"

namespace halvane {
namespace {

// Only the bool getter looks at the values; the other getters return the default they are given.
class BoolRemoteConfig : public corbelin::IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string&, const std::string& d) override { return d; }
  bool GetRemoteConfigBoolValue(const std::string& key, bool d) override {
    // Counts each request, including those answered with the default.
    ++answers;
    auto it = values.find(key);
    // Until the fetch succeeds even a known key yields the default, as a missing key does
    // afterwards.
    return fetched && it != values.end() ? it->second : d;
  }
  std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t d) override { return d; }
  double GetRemoteConfigDoubleValue(const std::string&, double d) override { return d; }
  int GetRemoteConfigIntValue(const std::string&, int d) override { return d; }
  float GetRemoteConfigFloatValue(const std::string&, float d) override { return d; }
  bool fetched = false;
  std::map<std::string, bool> values;
  int answers = 0;  // values handed out
};

TEST(HalvaneFeatureConfigTest, SwitchesStayOnUntilTheFetchThenTakeTheRemoteValues) {
  platform::Engine engine;
  auto remote = std::make_shared<BoolRemoteConfig>();
  remote->values = {{"IsDailyRewardEnable", false}, {"IsSFXEnable", false}, {"IsVFXEnable", true}};
  HalvaneFeatureConfig config(remote);
  config.Initialize();
  engine.loop.StepFrames(5);
  EXPECT_TRUE(config.IsDailyRewardEnable);
  EXPECT_TRUE(config.IsSFXEnable);

  remote->fetched = true;
  // A single frame after the fetch is enough for the waiting config to read its values.
  engine.loop.StepFrames(1);
  EXPECT_FALSE(config.IsDailyRewardEnable);
  EXPECT_FALSE(config.IsSFXEnable);
  // Keys missing from the remote values leave their switches on.
  for (bool on : {config.IsLeaderboardEnable, config.IsLuckySpinEnable, config.IsChestRoomEnable,
                  config.IsSuggestionEnable, config.IsBuildingEnable, config.IsVFXEnable}) {
    EXPECT_TRUE(on);
  }
}

// Eight switches are read per config, so two configs make 16 answers. Reaching that number shows
// that the destroyed config's requests were completed too and that their results were dropped, not
// that the requests never ran.
TEST(HalvaneFeatureConfigTest, AnswersArrivingAfterTheConfigIsGoneAreDropped) {
  platform::Engine engine;
  auto remote = std::make_shared<BoolRemoteConfig>();
  remote->values = {{"IsDailyRewardEnable", false}};
  {
    HalvaneFeatureConfig gone(remote);
    gone.Initialize();
  }
  HalvaneFeatureConfig kept(remote);
  kept.Initialize();
  remote->fetched = true;
  engine.loop.StepFrames(2);  // the gone config's answers must not touch it
  // Every answer of both was handed out; only the live one took its value.
  EXPECT_EQ(remote->answers, 16);
  EXPECT_FALSE(kept.IsDailyRewardEnable);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace halvane
