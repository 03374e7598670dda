/*
 * Drives AdServicesConfig and MiscConfig through a signal bus and an in-memory remote source, then
 * checks the helpers that turn registry entries into typed values, and the equality and hash of
 * BannerSize. The fixture fills the source, marks it fetched and fires
 * RemoteConfigFetchedSucceededSignal; the config then reads its rules again, with the registry
 * defaults behind keys the source lacks. Initialize has to run before the signal, and after
 * Dispose the signal changes nothing. The helper tests share the process-wide LogConsole, so they
 * clear it before counting entries and again at the end.
 */
#include "corbelin_services/configs/ad_services_config.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/configs/banner_size.h"
#include "corbelin_services/remote_config/remote_config_helpers.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// Remote values that count once the test says the fetch succeeded.
class FetchedValues final : public IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string& key, const std::string& d) override {
    // The lookup does not consult the fetched flag, which lets the helper test below read a value
    // straight from the map without a fetch.
    return values.contains(key) ? values.at(key) : d;
  }
  bool GetRemoteConfigBoolValue(const std::string& key, bool d) override {
    // Only the exact text "true" counts as true. A key that is present with other text reads false
    // and does not fall back to d.
    return values.contains(key) ? values.at(key) == "true" : d;
  }
  // Long, double and float reads ignore the map, so a scripted value reaches a rule only through
  // the string, bool and int getters.
  std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t d) override { return d; }
  double GetRemoteConfigDoubleValue(const std::string&, double d) override { return d; }
  int GetRemoteConfigIntValue(const std::string& key, int d) override {
    // std::stoi throws on text that does not begin with a number, so a test must script digits for
    // keys read as int.
    return values.contains(key) ? std::stoi(values.at(key)) : d;
  }
  float GetRemoteConfigFloatValue(const std::string&, float d) override { return d; }

  bool fetched = false;
  std::map<std::string, std::string> values;
};

class AdServicesConfigTest : public ::testing::Test {
 protected:
  AdServicesConfigTest() {
    config = std::make_shared<AdServicesConfig>(world.bus, remote, std::make_shared<RemoteConfigSetting>());
    config->Initialize();
  }
  void Fetch(std::map<std::string, std::string> values) {
    // The map is replaced, not merged, and both fields are set before the signal goes out, because
    // the handler reads them while Fire runs. The tests check the rules right after this call
    // without stepping a frame.
    remote->values = std::move(values);
    remote->fetched = true;
    world.bus->Fire(RemoteConfigFetchedSucceededSignal{});
  }

  // Declared first, so the bus exists before the constructor body builds config on it, and config
  // is destroyed before the world.
  testing::AdTestWorld world;
  std::shared_ptr<FetchedValues> remote = std::make_shared<FetchedValues>();
  std::shared_ptr<AdServicesConfig> config;
};

TEST_F(AdServicesConfigTest, WithoutAFetchEveryRuleKeepsItsDefault) {
  EXPECT_EQ(config->InterstitialAdInterval, 15);
  EXPECT_EQ(config->InterstitialAdStartLevel, 1);
  EXPECT_EQ(config->AOAStartSession, 2);
  EXPECT_EQ(config->IntervalLoadAds, 5);
  EXPECT_EQ(config->InterstitialAdActivePlacements, std::vector<std::string>{""});
  EXPECT_FALSE(config->EnableCollapsibleBanner);
  EXPECT_TRUE(config->EnableRewardedAd);
}

TEST_F(AdServicesConfigTest, EveryFetchReplacesTheRulesWithTheRemoteValues) {
  // The lookup goes by exact text, so the keys must match the registry letter for letter,
  // including the single l in colapsible_banner_ad_interval.
  Fetch({{"interstitial_ad_interval", "30"},
         {"enable_rewarded_ad", "false"},
         {"colapsible_banner_ad_interval", "12"},
         {"interstitial_ad_active_placements", "EndDIY,,Home"}});
  EXPECT_EQ(config->InterstitialAdInterval, 30);
  EXPECT_FALSE(config->EnableRewardedAd);
  EXPECT_EQ(config->CollapsibleBannerADInterval, 12);
  EXPECT_EQ(config->InterstitialAdActivePlacements, (std::vector<std::string>{"EndDIY", "", "Home"}));
  EXPECT_EQ(config->IntervalLoadAds, 5) << "a key the fetch did not return keeps its default";
  // The interval is absent from this second map, so it goes back from 30 to 15: a rule does not
  // remember the value of an earlier fetch.
  Fetch({{"interstitial_ad_active_placements", "a,b"}});
  EXPECT_EQ(config->InterstitialAdActivePlacements, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(config->InterstitialAdInterval, 15);

  config->Dispose();
  // The source now holds 99 and the signal still fires, so a subscription that outlived Dispose
  // would show up as 99 instead of 15.
  Fetch({{"interstitial_ad_interval", "99"}});
  EXPECT_EQ(config->InterstitialAdInterval, 15) << "disposed: no longer follows fetches";
}

// A text with n commas gives n + 1 entries: "a,,b" has two commas and gives three entries, the
// middle one empty.
TEST(AdServicesConfigSplitTest, PlacementsSplitAtEveryCommaKeepingEmptyEntries) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {",", {"", ""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(AdServicesConfig::SplitPlacements(text), expected) << text;
}

TEST(MiscConfigTest, KnowsWhetherAFetchSucceeded) {
  testing::AdTestWorld world;
  // The source's fetched flag stays false throughout, so the change to true below comes from the
  // signal and not from asking the source.
  MiscConfig misc(world.bus, std::make_shared<FetchedValues>(), std::make_shared<RemoteConfigSetting>());
  misc.Initialize();
  EXPECT_FALSE(misc.IsFetchSucceeded);
  world.bus->Fire(RemoteConfigFetchedSucceededSignal{});
  EXPECT_TRUE(misc.IsFetchSucceeded);
}

TEST(RemoteConfigHelpersTest, ADefaultThatDoesNotParseIsReportedAndReadsAsZero) {
  platform::LogConsole::Instance().Clear();
  const RemoteConfig badInt("k_int", "k_int", "ten");
  const RemoteConfig badBool("k_bool", "k_bool", "yes");
  // The whole text has to be a number: "1,5" is refused and reads as 0 rather than as the 1 before
  // the comma.
  const RemoteConfig badFloat("k_float", "k_float", "1,5");
  EXPECT_EQ(RemoteConfigHelpers::GetIntDefaultValue(badInt), 0);
  EXPECT_FALSE(RemoteConfigHelpers::GetBoolDefaultValue(badBool));
  EXPECT_FLOAT_EQ(RemoteConfigHelpers::GetFloatDefaultValue(badFloat), 0.0F);
  const auto entries = platform::LogConsole::Instance().Entries();
  // One error per failed read, in the order of the calls. Stop here if the count differs, since
  // the lines below index the list.
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[0].text, "Can not parse int value from remote config key: k_int");
  EXPECT_EQ(entries[1].text, "Can not parse bool value from remote config key: k_bool");
  EXPECT_EQ(entries[2].text, "Can not parse float value from remote config key: k_float");
  EXPECT_EQ(entries[0].kind, platform::LogKind::Error);

  const RemoteConfigSetting registry;
  EXPECT_EQ(RemoteConfigHelpers::GetStringDefaultValue(registry, RemoteConfigKey::InterstitialAdActivePlacements), "");
  EXPECT_EQ(RemoteConfigHelpers::GetIntDefaultValue(registry, RemoteConfigKey::AoaStartSession), 2);
  // The default is stored as text and parsed as the type the caller asks for, so the interval that
  // is an int rule above also reads as 5.0F.
  EXPECT_FLOAT_EQ(RemoteConfigHelpers::GetFloatDefaultValue(registry, RemoteConfigKey::IntervalLoadAds), 5.0F);
  platform::LogConsole::Instance().Clear();
}

TEST(RemoteConfigHelpersTest, TheRemoteSideIsAskedUnderTheMappedName) {
  platform::LogConsole::Instance().Clear();
  RemoteConfigSetting registry;
  // The key used in code and the name known to the remote side differ here, capping against
  // diy_capping_android, so a lookup that skipped the mapping would give a wrong number.
  from_json(nlohmann::json::parse(R"({"mGameRemoteConfigs": [
      {"key": "capping", "mapping": {"mIosId": "", "mAndroidId": "diy_capping_android"},
       "defaultValue": {"mIosId": "", "mAndroidId": "20"}}]})"),
            registry);
  FetchedValues remote;
  // The remote map is still empty, so 20 is the registry's default text parsed as an int.
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, registry, "capping"), 20);
  // The entry under the plain key is a decoy: asking for "capping" itself would give 1 instead of
  // 45.
  remote.values = {{"diy_capping_android", "45"}, {"capping", "1"}};
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, registry, "capping"), 45);
  EXPECT_EQ(RemoteConfigHelpers::GetStringRemoteValue(remote, registry, "capping"), "45");
  // An unregistered key is reported by the registry and reads as nothing.
  EXPECT_EQ(RemoteConfigHelpers::GetIntRemoteValue(remote, registry, "unknown"), 0);
  // The one entry comes from the unknown key; the lookups of "capping" before it log nothing.
  ASSERT_EQ(platform::LogConsole::Instance().Entries().size(), 1U);
  platform::LogConsole::Instance().Clear();
}

TEST(BannerSizeTest, SizesAreEqualByBothNumbersAndHashByTheWidth) {
  const BannerSize small(320, 50);
  const BannerSize tall(320, 90);
  EXPECT_NE(small, tall);
  EXPECT_EQ(small, BannerSize(320, 50));
  // Two sizes of the same width collide on purpose. Unordered containers still keep them apart
  // through equality, which compares the height too.
  EXPECT_EQ(std::hash<BannerSize>{}(small), std::hash<BannerSize>{}(tall));
}

}  // namespace
}  // namespace corbelin
