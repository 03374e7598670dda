/*
 * Checks how ThirdPartiesConfig is read from its JSON asset: the shipped file, a file with chosen
 * settings, and files with missing or mistyped fields. After loading, the tests go through
 * AdSettings down to the settings of the single networks. An absent field keeps its default, while
 * a mistyped one makes the whole load return null; the error logged for it names the asset and the
 * field. Loading goes through the process-wide resource root and cache, so a test that loads twice
 * clears the cache in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "corbelin_services/configs/third_parties_config.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class ThirdPartiesConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::LogConsole::Instance().Clear(); }
  void TearDown() override { platform::Resources::ResetRoot(); }

  // Can be called more than once in a test, but the path stays the same, so ClearCache has to come
  // before the second call.
  std::shared_ptr<ThirdPartiesConfig> LoadWith(const std::string& json) {
    platform::Resources::SetRoot(root_.Path());
    std::filesystem::create_directories(root_.Path() / "GameConfigs");
    // Opening the stream truncates an earlier file, so nothing of the previous JSON remains, and
    // the temporary closes it before Load runs.
    std::ofstream(root_.Path() / "GameConfigs" / "ThirdPartiesConfig.json") << json;
    return platform::Resources::Load<ThirdPartiesConfig>(ThirdPartiesConfig::ResourcePath);
  }

  platform::TempDir root_;
};

TEST_F(ThirdPartiesConfigTest, TheShippedAssetLoadsWithEveryAdSwitchedOff) {
  platform::Resources::ResetRoot();
  auto config = platform::Resources::Load<ThirdPartiesConfig>(ThirdPartiesConfig::ResourcePath);
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(platform::LogConsole::Instance().Entries().empty());
  const AdSettings& ads = config->AdSettings();
  EXPECT_EQ(ads.BannerPosition(), BannerAdsPosition::Bottom);
  EXPECT_FLOAT_EQ(ads.AOAThreshHold(), 5.0F);
  EXPECT_FALSE(ads.EnableBreakAds());
  EXPECT_EQ(ads.BannerLoadStrategy(), BannerLoadStrategy::Instantiate);
  EXPECT_TRUE(ads.CollapsibleRefreshOnScreenShow());
  // Blank ad units: no format of any network is configured.
  for (const AdId* id : {&ads.AppLovin().DefaultBannerAdId(), &ads.AppLovin().DefaultInterstitialAdId(),
                         &ads.AppLovin().DefaultRewardedAdId(), &ads.AppLovin().DefaultAOAAdId(),
                         &ads.AdMob().DefaultBannerAdId(), &ads.AdMob().CollapsibleBannerAdId(),
                         &ads.AdMob().DefaultInterstitialAdId(), &ads.AdMob().AOAAdId()}) {
    EXPECT_EQ(id->Id(), "");
  }
  EXPECT_TRUE(ads.AppLovin().CustomRewardedAdIds().empty());
  EXPECT_TRUE(ads.AdMob().MRECAdIds().empty());
}

TEST_F(ThirdPartiesConfigTest, ReadsTheSettingsTheAdPolicyAndTheNetworksUse) {
  // Enums are stored as numbers: 0 reads as Top, 2 as Manually and the key 4 as Centered.
  // Renumbering an enumerator would change the meaning of existing assets.
  auto config = LoadWith(R"({"mAdvertisingSettings": {
      "mBannerPosition": 0, "mAOAThreshHold": 7.5, "enableBreakAds": true, "bannerLoadStrategy": 2,
      "mCollapsibleRefreshOnScreenShow": false, "mCollapsibleIgnoreRefreshOnScreens": ["HomeScreenPresenter"],
      "enableAppLovin": true,
      "mAppLovin": {"isAdaptiveBanner": false, "mSDKKey": "key",
        "mDefaultRewardedAdId": {"mIosId": "ios-r", "mAndroidId": "  and-r  "},
        "mMRECAdIds": {"keys": [4], "values": [{"mIosId": "", "mAndroidId": "mrec-c"}]},
        "mCustomRewardedAdIds": {"keys": [{"mName": "skip_level"}, {"mName": "revive"}],
          "values": [{"mAndroidId": "r1"}, {"mAndroidId": "r2"}]}},
      "mAdMob": {"mAoaAdId": {"mAndroidId": "aoa"}, "mNativeAdIds": [{"mAndroidId": "n1"}]},
      "mIronSource": {"mAppId": {"mAndroidId": "iron"}}
    }})");
  ASSERT_NE(config, nullptr);
  const AdSettings& ads = config->AdSettings();
  EXPECT_EQ(ads.BannerPosition(), BannerAdsPosition::Top);
  EXPECT_FLOAT_EQ(ads.AOAThreshHold(), 7.5F);
  EXPECT_TRUE(ads.EnableBreakAds());
  EXPECT_EQ(ads.BannerLoadStrategy(), BannerLoadStrategy::Manually);
  EXPECT_FALSE(ads.CollapsibleRefreshOnScreenShow());
  EXPECT_EQ(ads.CollapsibleIgnoreRefreshOnScreens(), std::vector<std::string>{"HomeScreenPresenter"});
  EXPECT_TRUE(ads.EnableAppLovin());
  // The JSON has an mAdMob block but no enableAdMob, so the switch stays off: filling in a
  // network's settings does not enable it.
  EXPECT_FALSE(ads.EnableAdMob());

  const AppLovinSettings& network = ads.AppLovin();
  EXPECT_FALSE(network.IsAdaptiveBanner());
  EXPECT_EQ(network.SDKKey(), "key");
  // Id() picks the Android text over "ios-r" and drops the blanks around it, so "  and-r  "
  // becomes "and-r".
  EXPECT_EQ(network.DefaultRewardedAdId().Id(), "and-r");
  EXPECT_EQ(network.MRECAdIds().at(AdViewPosition::Centered).Id(), "mrec-c");
  // Reads the custom ids through the general AdNetworkSettings type, to check that they are
  // visible there too.
  const AdNetworkSettings& asNetwork = network;
  ASSERT_EQ(asNetwork.CustomRewardedAdIds().size(), 2U);
  // Maps are stored as two parallel lists joined by position: "revive" is the second key, so it
  // gets the second value, "r2".
  EXPECT_EQ(asNetwork.CustomRewardedAdIds().at(AdPlacement("revive")).Id(), "r2");
  EXPECT_TRUE(asNetwork.CustomInterstitialAdIds().empty());

  EXPECT_EQ(ads.AdMob().AOAAdId().Id(), "aoa");
  ASSERT_EQ(ads.AdMob().NativeAdIds().size(), 1U);
  // The mAdMob block does not mention this field, so true is its default, kept although other
  // fields of the block were read.
  EXPECT_TRUE(ads.AdMob().IsAdaptiveBannerEnabled());
  // AppId() returns the text already chosen for the platform, whereas the ad ids above need a call
  // to Id().
  EXPECT_EQ(ads.IronSource().AppId(), "iron");
}

TEST_F(ThirdPartiesConfigTest, MissingFieldsKeepTheirDefaultsAndWrongOnesFailNamingTheField) {
  auto empty = LoadWith("{}");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->AdSettings().BannerPosition(), BannerAdsPosition::Bottom);
  EXPECT_FLOAT_EQ(empty->AdSettings().AOAThreshHold(), 5.0F);
  EXPECT_TRUE(empty->AdSettings().AppLovin().IsAdaptiveBanner());

  platform::Resources::ClearCache();
  // A number where text is expected is not converted. One wrong field two levels down is enough to
  // lose the whole object.
  EXPECT_EQ(LoadWith(R"({"mAdvertisingSettings": {"mAppLovin": {"mSDKKey": 12}}})"), nullptr);
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_FALSE(entries.empty());
  // Only the last entry is examined, so the asset path and the field name must appear in the same
  // message.
  EXPECT_NE(entries.back().text.find("GameConfigs/ThirdPartiesConfig"), std::string::npos) << entries.back().text;
  EXPECT_NE(entries.back().text.find("mSDKKey"), std::string::npos) << entries.back().text;

  platform::Resources::ClearCache();
  // The name is refused although the number 2 loads as the same strategy.
  EXPECT_EQ(LoadWith(R"({"mAdvertisingSettings": {"bannerLoadStrategy": "Manually"}})"), nullptr);
}

}  // namespace
}  // namespace corbelin
