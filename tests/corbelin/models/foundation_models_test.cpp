/*
 * Loads configuration from JSON written to a temporary resource root and checks how its entries
 * are found by class, then covers the sound settings record and the version string. The fixture
 * registers the entry types before a test body runs, since the "$type" names in the JSON are
 * resolved through that registry. LoadWith writes the file, clears the resource cache and loads,
 * in that order. The registry, resource root and log console are process-wide, so the fixture
 * clears the log at the start and resets the root at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "corbelin/models/game_version.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"
#include "platform/json/json_type_registry.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

struct AlphaConfig : IGameConfig {
  static constexpr std::string_view kTypeName = "AlphaConfig";
  int value = 0;
};
void to_json(nlohmann::json& j, const AlphaConfig& c) { j = {{"value", c.value}}; }
// A missing "value" key reads as 0.
void from_json(const nlohmann::json& j, AlphaConfig& c) { c.value = j.value("value", 0); }

// Hides the base's kTypeName with its own name, so the registry and the lookups can tell the two
// classes apart.
struct DerivedAlphaConfig : AlphaConfig {
  static constexpr std::string_view kTypeName = "DerivedAlphaConfig";
};
void to_json(nlohmann::json& j, const DerivedAlphaConfig& c) { j = {{"value", c.value}}; }
void from_json(const nlohmann::json& j, DerivedAlphaConfig& c) { c.value = j.value("value", 0); }

struct BetaConfig : IGameConfig {
  static constexpr std::string_view kTypeName = "BetaConfig";
};
void to_json(nlohmann::json& j, const BetaConfig&) { j = nlohmann::json::object(); }
void from_json(const nlohmann::json&, BetaConfig&) {}

class VardoConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = platform::JsonTypeRegistry<IGameConfig>::Instance();
    registry.Register<AlphaConfig>();
    registry.Register<DerivedAlphaConfig>();
    registry.Register<BetaConfig>();
    platform::Resources::SetRoot(root_.Path());
    // An ofstream does not create directories; without this the write in LoadWith would fail
    // silently.
    std::filesystem::create_directories(root_.Path() / "GameConfigs");
    platform::LogConsole::Instance().Clear();
  }
  // Runs before root_ is destroyed, so the shared root does not outlive the directory it names.
  void TearDown() override { platform::Resources::ResetRoot(); }

  std::shared_ptr<VardoConfig> LoadWith(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load below.
    std::ofstream(root_.Path() / "GameConfigs" / "VardoConfig.json") << json;
    platform::Resources::ClearCache();
    return platform::Resources::Load<VardoConfig>(VardoConfig::kResourcePath);
  }

  platform::TempDir root_;
};

TEST_F(VardoConfigTest, LooksEntriesUpByTheirExactClass) {
  auto config = LoadWith(R"({"gameName":"Zephly","apiKey":"k",
      "gameConfigs":[{"$type":"AlphaConfig","value":5},{"$type":"BetaConfig"}]})");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->GameName(), "Zephly");
  ASSERT_NE(config->GetGameConfig<AlphaConfig>(), nullptr);
  EXPECT_EQ(config->GetGameConfig<AlphaConfig>()->value, 5);
  EXPECT_TRUE(config->HasGameConfig<BetaConfig>());
  // A subclass or base of an entry finds nothing.
  EXPECT_EQ(config->GetGameConfig<DerivedAlphaConfig>(), nullptr);
  EXPECT_EQ(config->GetGameConfig<IGameConfig>(), nullptr);
  bool logged = false;
  for (const auto& e : platform::LogConsole::Instance().Entries()) {
    // The miss on DerivedAlphaConfig above must log this exact text; other log entries are
    // tolerated.
    logged |= e.text == "Don't find any game config with type = DerivedAlphaConfig";
  }
  EXPECT_TRUE(logged);
}

TEST_F(VardoConfigTest, EmptyListAnswersNothingForEveryClass) {
  auto config = LoadWith(R"({"gameConfigs":[]})");
  ASSERT_NE(config, nullptr);
  EXPECT_FALSE(config->HasGameConfig<AlphaConfig>());
  EXPECT_EQ(config->GetGameConfig<BetaConfig>(), nullptr);
}

TEST_F(VardoConfigTest, DuplicateClassKeepsTheEntriesBeforeIt) {
  VardoConfig config;
  config.gameConfigs = {std::make_shared<BetaConfig>(), std::make_shared<AlphaConfig>(),
                        std::make_shared<AlphaConfig>()};
  // Beta and the first Alpha are already indexed when the second Alpha throws, and that partial
  // index stays usable.
  EXPECT_THROW(config.RefreshData(), DuplicateKeyError);
  EXPECT_TRUE(config.HasGameConfig<BetaConfig>());
  EXPECT_TRUE(config.HasGameConfig<AlphaConfig>());
}

TEST_F(VardoConfigTest, UnknownEntryTypesAreSkippedWithAnError) {
  // The unknown entry comes first, so finding BetaConfig shows that loading went on past it.
  auto config = LoadWith(R"({"gameConfigs":[{"$type":"Nope"},{"$type":"BetaConfig"}]})");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->HasGameConfig<BetaConfig>());
  bool errored = false;
  for (const auto& e : platform::LogConsole::Instance().Entries()) {
    errored |= e.kind == platform::LogKind::Error;
  }
  EXPECT_TRUE(errored);
}

TEST(ShippedVardoConfigTest, CarriesTheBackEndKeyInConfigurationNotCode) {
  EXPECT_TRUE(VardoConfig{}.APIKey().empty());
  platform::Resources::ResetRoot();
  auto config = platform::Resources::Load<VardoConfig>(VardoConfig::kResourcePath);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->APIKey(), "MOVRAPTELUNDIK");
  EXPECT_EQ(config->GameId().size(), 36u);
}

TEST(SoundSettingTest, FreshRecordAndStoredForm) {
  SoundSetting fresh;
  fresh.Init();
  EXPECT_TRUE(fresh.MasterVolume.Value());
  EXPECT_FALSE(fresh.MuteMusic.Value());
  EXPECT_FALSE(fresh.MuteSound.Value());
  EXPECT_FLOAT_EQ(fresh.MusicValue.Value(), 1.0F);
  EXPECT_FLOAT_EQ(fresh.SoundValue.Value(), 1.0F);
  // The dump is compact and its keys come out in alphabetical order, because nlohmann::json keeps
  // objects sorted.
  EXPECT_EQ(fresh.ToJson().dump(),
            R"({"MasterVolume":{"Value":true},"MusicValue":{"Value":1.0},"MuteMusic":{"Value":false},)"
            R"("MuteSound":{"Value":false},"SoundValue":{"Value":1.0}})");
}

TEST(SoundSettingTest, CopyNotifiesWhoeverObservesTheLiveInstance) {
  SoundSetting live;
  std::vector<float> heard;
  auto subscription = live.MusicValue.Subscribe([&](float v) { heard.push_back(v); });
  SoundSetting loaded;
  loaded.FromJson(nlohmann::json::parse(R"({"MusicValue":{"Value":0.5}})"));
  live.CopyFrom(loaded);
  // Subscribing delivers the current 1.0 at once; CopyFrom then sets 0.5 on the live property
  // instead of replacing it, so the subscription still hears the change.
  EXPECT_EQ(heard, (std::vector<float>{1.0F, 0.5F}));
}

TEST(GameVersionTest, FullInfo) {
  EXPECT_EQ(GameVersion::FullInfo, "v1.1.8 - Build: 447 - 02/15/2024 18:32:17");
}

}  // namespace
}  // namespace corbelin
