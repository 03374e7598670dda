/*
 * Checks the registry of remote keys: how it loads from JSON, whether its default texts agree with
 * the starting values of AdServicesConfig, and in which order its lists are searched. A test
 * either reads the shipped asset under the normal resource root or writes its own JSON into a
 * temporary directory and points the root there. The resource root, the resource cache and the
 * LogConsole are shared by the whole process, so the fixture clears the console and resets the
 * root, and a second load of the same path needs ClearCache first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "corbelin_services/configs/ad_services_config.h"
#include "corbelin_services/configs/remote_config_setting.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class RemoteConfigSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::LogConsole::Instance().Clear(); }
  // The root is static state and would otherwise still point at this test's directory when the
  // next test runs.
  void TearDown() override { platform::Resources::ResetRoot(); }

  // Puts the text where ResourcePath leads and loads it the way the program does. The result is
  // null when the JSON does not fit the type, so callers check it before use.
  std::shared_ptr<RemoteConfigSetting> LoadWith(const std::string& json) {
    platform::Resources::SetRoot(root_.Path());
    std::filesystem::create_directories(root_.Path() / "GameConfigs");
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before Load opens it.
    std::ofstream(root_.Path() / "GameConfigs" / "RemoteConfigSetting.json") << json;
    return platform::Resources::Load<RemoteConfigSetting>(RemoteConfigSetting::ResourcePath);
  }

  // A fixture member outlives TearDown, so the root is reset before this directory object is
  // destroyed.
  platform::TempDir root_;
};

TEST_F(RemoteConfigSettingTest, TheShippedRegistryHoldsTheAdKeysAsConstructed) {
  platform::Resources::ResetRoot();
  auto shipped = platform::Resources::Load<RemoteConfigSetting>(RemoteConfigSetting::ResourcePath);
  ASSERT_NE(shipped, nullptr);
  const RemoteConfigSetting constructed;
  // Both sizes are asserted because the loop below indexes the two lists up to 18.
  ASSERT_EQ(constructed.AdsRemoteConfigs().size(), 19U);
  ASSERT_EQ(shipped->AdsRemoteConfigs().size(), 19U);
  for (std::size_t i = 0; i < 19; ++i) {
    // Entries are compared by position, so a reordered asset fails even when it holds the same
    // keys.
    const RemoteConfig& a = shipped->AdsRemoteConfigs()[i];
    const RemoteConfig& b = constructed.AdsRemoteConfigs()[i];
    EXPECT_EQ(a.key, b.key) << i;
    // The remote name in the asset is the constructed key itself: as shipped, an ad key maps to
    // its own text.
    EXPECT_EQ(a.mapping.Id(), b.key) << i;
    EXPECT_EQ(a.defaultValue.Id(), b.defaultValue.Id()) << a.key;
  }
  EXPECT_TRUE(shipped->MiscRemoteConfigs().empty());
  EXPECT_TRUE(shipped->GameRemoteConfigs().empty());
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());
}

// The registry's default texts are what the ad rules start with.
TEST_F(RemoteConfigSettingTest, RegistryDefaultsAgreeWithTheAdRules) {
  const RemoteConfigSetting registry;
  // Only the initial field values are read and Initialize is not called, so null services are
  // enough. The constructor must therefore not use its arguments.
  const AdServicesConfig rules(nullptr, nullptr, nullptr);
  using K = RemoteConfigKey;
  auto text = [&](std::string_view key) {
    const RemoteConfig* entry = registry.GetRemoteConfig(key);
    // A missing entry becomes a visible text, so the comparison fails with the key's name instead
    // of dereferencing null.
    return entry ? entry->defaultValue.Id() : std::string("<missing>");
  };
  auto asText = [](bool v) { return std::string(v ? "true" : "false"); };
  // Numbers are compared as text, so a default must be written just as std::to_string prints it:
  // 15 matches "15" but not "15.0" or "015".
  const std::pair<std::string_view, std::string> cases[] = {
      {K::EnableBannerAD, asText(rules.EnableBannerAd)},
      {K::EnableInterstitialAD, asText(rules.EnableInterstitialAd)},
      {K::EnableMrecAD, asText(rules.EnableMRECAd)},
      {K::EnableAoaAD, asText(rules.EnableAOAAd)},
      {K::EnableRewardedAD, asText(rules.EnableRewardedAd)},
      {K::EnableRewardedInterstitialAD, asText(rules.EnableRewardedInterstitialAd)},
      {K::EnableNativeAD, asText(rules.EnableNativeAd)},
      {K::EnableCollapsibleBanner, asText(rules.EnableCollapsibleBanner)},
      {K::IntervalLoadAds, std::to_string(rules.IntervalLoadAds)},
      {K::MinPauseSecondToShowAoaAD, std::to_string(rules.MinPauseSecondToShowAoaAd)},
      {K::AoaStartSession, std::to_string(rules.AOAStartSession)},
      {K::InterstitialADInterval, std::to_string(rules.InterstitialAdInterval)},
      {K::InterstitialADStartLevel, std::to_string(rules.InterstitialAdStartLevel)},
      {K::InterstitialAdActivePlacements, rules.InterstitialAdActivePlacements.at(0)},
      {K::DelayFirstIntersADInterval, std::to_string(rules.DelayFirstInterstitialAdInterval)},
      {K::DelayFirstIntersNewSession, std::to_string(rules.DelayFirstInterNewSession)},
      {K::ResetInterAdIntervalAfterRewardAd, asText(rules.ResetInterAdIntervalAfterRewardAd)},
      {K::CollapsibleBannerADInterval, std::to_string(rules.CollapsibleBannerADInterval)},
      {K::EnableCollapsibleBannerFallback, asText(rules.EnableCollapsibleBannerFallback)},
  };
  // A key added to the registry without a row in this table fails here.
  EXPECT_EQ(std::size(cases), registry.AdsRemoteConfigs().size());
  for (const auto& [key, expected] : cases) EXPECT_EQ(text(key), expected) << key;
  // The table compares just the first placement; this makes sure no second one hides behind it.
  EXPECT_EQ(rules.InterstitialAdActivePlacements.size(), 1U);
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());
}

TEST_F(RemoteConfigSettingTest, LooksKeysUpInAdsThenMiscThenGame) {
  // "shared" stands in the ads and game lists, "misc_only" in the misc and game lists. The values
  // differ per list, so each result tells which one answered: searching the game list first would
  // give game_remote and "4".
  auto setting = LoadWith(R"({
    "mAdsRemoteConfigs": [{"key": "shared", "mapping": {"mAndroidId": "ads_remote"},
                           "defaultValue": {"mAndroidId": "1"}}],
    "mMiscRemoteConfigs": [{"key": "misc_only", "mapping": {"mAndroidId": "misc_remote"},
                            "defaultValue": {"mAndroidId": "2"}}],
    "mGameRemoteConfigs": [{"key": "shared", "mapping": {"mAndroidId": "game_remote"},
                            "defaultValue": {"mAndroidId": "3"}},
                           {"key": "misc_only", "mapping": {"mAndroidId": "game_remote"},
                            "defaultValue": {"mAndroidId": "4"}}]})");
  ASSERT_NE(setting, nullptr);
  // A stored list replaces the constructed one.
  ASSERT_EQ(setting->AdsRemoteConfigs().size(), 1U);
  ASSERT_NE(setting->GetRemoteConfig("shared"), nullptr);
  EXPECT_EQ(setting->GetRemoteConfig("shared")->mapping.Id(), "ads_remote");
  ASSERT_NE(setting->GetRemoteConfig("misc_only"), nullptr);
  EXPECT_EQ(setting->GetRemoteConfig("misc_only")->defaultValue.Id(), "2");
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());

  // A failed lookup does two things, returns null and logs one error. The log was empty just
  // before, so entry 0 belongs to this call.
  EXPECT_EQ(setting->GetRemoteConfig("Shared"), nullptr);  // exact match only
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].kind, platform::LogKind::Error);
  EXPECT_EQ(entries[0].text, "RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: Shared");
}

TEST_F(RemoteConfigSettingTest, AMissingListKeepsTheConstructedOne) {
  // Only the game list is stored here, so the 19 constructed ad entries stay and both kinds of key
  // can be found.
  auto setting = LoadWith(R"({"mGameRemoteConfigs": [{"key": "IsDailyRewardEnable",
      "mapping": {"mIosId": "x", "mAndroidId": "x"}, "defaultValue": {"mAndroidId": "true"}}]})");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->AdsRemoteConfigs().size(), 19U);
  ASSERT_NE(setting->GetRemoteConfig("IsDailyRewardEnable"), nullptr);
  EXPECT_EQ(setting->GetRemoteConfig(RemoteConfigKey::AoaStartSession)->defaultValue.Id(), "2");

  // The next load uses the same path; without this the cached object could come back and the
  // rewritten file would not be read.
  platform::Resources::ClearCache();
  // A list field that holds an object fails the whole load. Falling back to the constructed list
  // is reserved for a field that is absent.
  EXPECT_EQ(LoadWith(R"({"mAdsRemoteConfigs": {"key": "not a list"}})"), nullptr);
}

}  // namespace
}  // namespace corbelin
