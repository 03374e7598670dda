/*
 * Checks the local data records from three sides: that the registration lists the record and
 * controller classes the source scan finds, that records survive a trip through the preference
 * store, and that their JSON reading and writing treats partial, wrong and unusual content as
 * expected. The store tests go through RoundTrip, which writes with one store and reads with
 * another over the same directory. The JSON tests work on the records alone and compare StoredText
 * with the dump of ToJson.
 */
#include "halvane/models/local_datas/template_local_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "halvane/models/local_datas/halvane_ads_data.h"
#include "halvane/models/local_datas/halvane_common_data.h"
#include "halvane/models/local_datas/halvane_game_session_data.h"
#include "halvane/models/local_datas/halvane_inventory_data.h"
#include "halvane/models/local_datas/halvane_user_level_data.h"
#include "halvane/models/local_datas/halvane_user_setting_data.h"
#include "halvane/models/local_datas/record_texts.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/family_scan.h"
#include "support/log_services.h"

namespace halvane {
namespace {

// Compares the registered names with the classes found by a scan for their base class, so a new
// record or controller that is not registered fails here by name.
TEST(TemplateLocalDataTest, ListsEveryRecordAndControllerClassOfTheTemplate) {
  RegisterTemplateLocalData();
  std::set<std::string> records;
  for (const auto& type : corbelin::LocalDataFamily::Types()) records.insert(std::string(type.name));
  std::set<std::string> declared = test_support::ClassesDerivingFrom("halvane", "corbelin::LocalData<");
  // Records that derive through HalvaneLocalData do not name corbelin::LocalData as their base, so
  // they need a scan of their own.
  declared.merge(test_support::ClassesDerivingFrom("halvane", "HalvaneLocalData<"));
  declared.erase("HalvaneLocalData");  // the generic base itself
  // An empty scan would let the loop below pass without checking anything.
  ASSERT_FALSE(declared.empty());
  for (const std::string& name : declared) {
    EXPECT_TRUE(records.contains(name)) << name << " is missing from RegisterTemplateLocalData";
  }

  // The controllers are registered by the same RegisterTemplateLocalData call but are listed in
  // the type family of their interface.
  const auto controllerNames = corbelin::TypeFamily<IHalvaneControllerData>::Names();
  const std::set<std::string> controllers(controllerNames.begin(), controllerNames.end());
  const std::set<std::string> declaredControllers =
      test_support::ClassesDerivingFrom("halvane", "IHalvaneControllerData");
  ASSERT_FALSE(declaredControllers.empty());
  for (const std::string& name : declaredControllers) {
    EXPECT_TRUE(controllers.contains(name)) << name << " is missing from RegisterTemplateLocalData";
  }
}

// Gives each test its own directory and log. Several round trips in one test share the directory,
// which works because each record type is stored under its own key.
class RecordStoreTest : public ::testing::Test {
 protected:
  // Saves `record` through a store, then reads it back through a new store
  // over the same file.
  template <class R>
  std::shared_ptr<R> RoundTrip(std::shared_ptr<R> record) {
    {
      // The inner scope ends this store and its preferences before the second pair is built, so
      // the record read back comes from the file and not from objects still in memory.
      auto prefs = std::make_shared<platform::PreferenceStore>(dir_.Path());
      corbelin::HandleLocalUserDataServices store(log_, prefs);
      store.Save(record, true).Result();
      // The key is the prefix plus the type name, for example LD-HalvaneInventoryData. Changing
      // kTypeName would leave data stored under the old key unread.
      EXPECT_TRUE(prefs->HasKey("LD-" + std::string(R::kTypeName)));
    }
    auto prefs = std::make_shared<platform::PreferenceStore>(dir_.Path());
    corbelin::HandleLocalUserDataServices store(log_, prefs);
    return store.Load<R>().Result();
  }

  platform::TempDir dir_{"halvane-records"};
  std::shared_ptr<test_support::RecordingLogService> log_ =
      std::make_shared<test_support::RecordingLogService>();
};

TEST_F(RecordStoreTest, EveryRecordRoundTripsThroughTheStoreUnderItsKey) {
  auto inventory = std::make_shared<HalvaneInventoryData>();
  inventory->CategoryToChosenItem["Cat Skin"] = "skin_tabby";
  // The item is built with null links; the blueprint link is expected to be null after the load as
  // well.
  inventory->IDToItemData["skin_tabby"] = std::make_shared<HalvaneItemData>("skin_tabby", nullptr, nullptr,
                                                                           Status::InProgress);
  inventory->IDToItemData["skin_tabby"]->RemainingAdsProgress = 2;
  inventory->IDToCurrencyData["Coin"] = std::make_shared<HalvaneCurrencyData>("Coin", 40, 1000, 75);
  auto inventoryBack = RoundTrip(inventory);
  EXPECT_EQ(inventoryBack->CategoryToChosenItem, inventory->CategoryToChosenItem);
  ASSERT_TRUE(inventoryBack->IDToItemData.contains("skin_tabby"));
  const auto& item = *inventoryBack->IDToItemData.at("skin_tabby");
  EXPECT_EQ(item.Id, "skin_tabby");
  EXPECT_EQ(item.CurrentStatus, Status::InProgress);
  EXPECT_EQ(item.RemainingAdsProgress, 2);
  EXPECT_EQ(item.ItemBlueprintRecord, nullptr);
  const auto& coin = *inventoryBack->IDToCurrencyData.at("Coin");
  EXPECT_EQ(std::tie(coin.Id, coin.Value, coin.MaxValue, coin.TotalEarned),
            std::make_tuple(std::string("Coin"), 40, 1000, 75));

  auto levels = std::make_shared<HalvaneUserLevelData>();
  levels->CurrentLevel = 12;
  levels->UnlockedFeature = UnlockType::Default | UnlockType::DailyReward;
  levels->LastUnlockRewardLevel = 10;
  for (int level : {2, 10, 11}) {
    // The level number is passed a second time as the third argument, which becomes LoseCount;
    // that is why level 10 is expected to have a LoseCount of 10.
    levels->LevelToLevelData[level] = std::make_shared<LevelData>(level, LevelData::Status::Passed, level, 1, 3);
  }
  // One entry gets another status than the rest, so a trip that gave them all the same status
  // would be noticed.
  levels->LevelToLevelData[11]->LevelStatus = LevelData::Status::Skipped;
  auto levelsBack = RoundTrip(levels);
  EXPECT_EQ(levelsBack->CurrentLevel, 12);
  EXPECT_EQ(levelsBack->UnlockedFeature, UnlockType::Default | UnlockType::DailyReward);
  EXPECT_EQ(levelsBack->LastUnlockRewardLevel, 10);
  std::vector<int> keys;
  for (const auto& [key, entry] : levelsBack->LevelToLevelData) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int>{2, 10, 11}));  // numeric order, not text order
  EXPECT_EQ(levelsBack->LevelToLevelData.at(11)->LevelStatus, LevelData::Status::Skipped);
  EXPECT_EQ(levelsBack->LevelToLevelData.at(10)->LoseCount, 10);

  auto settings = std::make_shared<HalvaneUserSettingData>();
  // The flag is true by default, so a false after the trip must come from the stored text.
  settings->IsFlashLightEnable = false;
  EXPECT_FALSE(RoundTrip(settings)->IsFlashLightEnable);
  auto ads = std::make_shared<HalvaneAdsData>();
  ads->WatchedRewardedAds = 4;
  EXPECT_EQ(RoundTrip(ads)->WatchedRewardedAds, 4);
  auto common = std::make_shared<HalvaneCommonData>();
  common->IsFirstTimeOpenGame = false;
  EXPECT_FALSE(RoundTrip(common)->IsFirstTimeOpenGame);
  auto session = std::make_shared<HalvaneGameSessionData>();
  session->OpenTime = 5;
  // The date carries an explicit offset of two hours, so the comparison does not depend on the
  // time zone of the machine.
  session->FirstInstallDate = platform::DateTime::FromFields(2023, 11, 4, 9, 30, 0, platform::DateTimeKind::Local,
                                                             std::chrono::minutes(120));
  auto sessionBack = RoundTrip(session);
  EXPECT_EQ(sessionBack->OpenTime, 5);
  EXPECT_EQ(sessionBack->FirstInstallDate, session->FirstInstallDate);
}

// FromJson has to accept objects that lack members and leave those members at their defaults, or
// data saved before a member was added could not be loaded.
TEST(TemplateRecordJsonTest, TextOfAnOlderBuildKeepsTheDefaultsOfMissingMembers) {
  HalvaneUserLevelData levels;
  levels.FromJson(nlohmann::json::parse(R"({"CurrentLevel": 4})"));
  EXPECT_EQ(levels.CurrentLevel, 4);
  EXPECT_EQ(levels.UnlockedFeature, UnlockType::Default);
  EXPECT_TRUE(levels.LevelToLevelData.empty());

  HalvaneInventoryData inventory;
  // The nested item gives only its Id, so the rule is also checked one level down: its status must
  // be Locked.
  inventory.FromJson(nlohmann::json::parse(R"({"IDToItemData": {"a": {"Id": "a"}}})"));
  EXPECT_EQ(inventory.IDToItemData.at("a")->CurrentStatus, Status::Locked);
  EXPECT_TRUE(inventory.IDToCurrencyData.empty());

  HalvaneUserSettingData settings;
  settings.FromJson(nlohmann::json::object());
  EXPECT_TRUE(settings.IsVibrationEnable);
  EXPECT_TRUE(settings.IsFlashLightEnable);
}

// Content of the wrong kind must throw instead of being converted or skipped, so that the caller
// can tell a damaged record from one that merely lacks members.
TEST(TemplateRecordJsonTest, TextThatIsNotTheRecordIsRefused) {
  // In order: an array in place of the object, text for a number, a level key that is not a
  // number, a fractional status, and an array in place of the level map.
  const std::vector<std::string> texts = {
      R"([1, 2])",
      R"({"CurrentLevel": "four"})",
      R"({"LevelToLevelData": {"x": {}}})",
      R"({"LevelToLevelData": {"3": {"LevelStatus": 1.5}}})",
      R"({"LevelToLevelData": []})",
  };
  for (const std::string& text : texts) {
    // A new record for each text, so members set before a throw cannot affect the next case.
    HalvaneUserLevelData levels;
    EXPECT_ANY_THROW(levels.FromJson(nlohmann::json::parse(text))) << text;
  }
}

// The setter changes existing entries only. For an unknown level it throws std::out_of_range and
// does not create an entry.
TEST(TemplateRecordJsonTest, SettingTheStatusOfALevelWithoutEntryFails) {
  HalvaneUserLevelData levels;
  EXPECT_THROW(levels.SetLevelStatusByLevel(3, LevelData::Status::Passed), std::out_of_range);
  levels.LevelToLevelData[3] = std::make_shared<LevelData>(3, LevelData::Status::Locked, 0, 0, 0);
  levels.SetLevelStatusByLevel(3, LevelData::Status::Passed);
  EXPECT_EQ(levels.LevelToLevelData[3]->LevelStatus, LevelData::Status::Passed);
}

// The large records write their stored text straight from their members;
// it must stay the text of their to_json, byte for byte.
TEST(TemplateRecordJsonTest, DirectTextOfTheLargeRecordsIsTheirJsonDump) {
  // Ids that exercise JSON string writing: empty text, quotes and backslashes, a slash, control
  // characters with and without a short escape, UTF-8 sequences of two, three and four bytes, and
  // 0x7F, which JSON does not require to be escaped.
  const std::vector<std::string> ids = {
      "",
      "item_7",
      "quote\"back\\slash/",
      "tab\tnew\nline\rbell\x07\x1f",
      "caf\xc3\xa9 \xe7\x8c\xab \xf0\x9f\x90\x88",
      "\x7f",
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  const std::vector<int> numbers = {0, -1, 7, 2147483647, -2147483647 - 1};

  {
    // Records without entries are compared first, since empty maps still have to appear in the
    // text just as the dump writes them.
    HalvaneInventoryData empty;
    EXPECT_EQ(StoredText(empty), empty.ToJson().dump());
    HalvaneUserLevelData none;
    EXPECT_EQ(StoredText(none), none.ToJson().dump());
  }

  HalvaneInventoryData inventory;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // There are six ids and five numbers, so the index wraps: the last id, at index 5, takes
    // numbers[0], which is 0.
    const int n = numbers[i % numbers.size()];
    auto item = std::make_shared<HalvaneItemData>(ids[i], nullptr, nullptr, static_cast<Status>(i % 4));
    item->RemainingAdsProgress = n;
    inventory.IDToItemData[ids[i]] = item;
    inventory.IDToCurrencyData[ids[i]] = std::make_shared<HalvaneCurrencyData>(ids[i], n, -n / 2, n / 3);
    // Each id also serves as the chosen item of the one before it, with the last category taking
    // the first id, so every text is written both as a key and as a value.
    inventory.CategoryToChosenItem[ids[i]] = ids[(i + 1) % ids.size()];
  }
  // An entry without a record is left out of both texts.
  inventory.IDToItemData["missing"] = nullptr;
  inventory.IDToCurrencyData["missing"] = nullptr;
  EXPECT_EQ(StoredText(inventory), inventory.ToJson().dump());

  HalvaneUserLevelData levels;
  levels.CurrentLevel = 201;
  levels.LastUnlockRewardLevel = -3;
  levels.UnlockedFeature = UnlockType::Ads | UnlockType::Gift;
  // Keys 1..12 and a negative one: their texts sort otherwise than the numbers.
  for (int level : {1, 2, 9, 10, 11, 12, 100, -5}) {
    // The parity of the level picks the status, so both values 0 and 1 occur. The last argument is
    // the negated level, which gives 5 for level -5 and -100 for level 100.
    levels.LevelToLevelData[level] =
        std::make_shared<LevelData>(level, static_cast<LevelData::Status>(level & 1), level % 3, 2147483647, -level);
  }
  levels.LevelToLevelData[50] = nullptr;
  // The dump sorts keys as text, here -5, 1, 10, 100, 11, 12, 2, 9, while the map holds them as
  // numbers. StoredText therefore has to write them in text order to match.
  EXPECT_EQ(StoredText(levels), levels.ToJson().dump());
  // And what is written reads back to the same record.
  HalvaneUserLevelData back;
  back.FromJson(nlohmann::json::parse(StoredText(levels)));
  // The texts are compared and not the maps, because level 50 has no record, is left out of the
  // text and so does not come back.
  EXPECT_EQ(StoredText(back), StoredText(levels));
}

// Both ways of writing must fail with the same exception type, so a caller need not know which one
// was used.
TEST(TemplateRecordJsonTest, DirectTextRefusesWhatTheJsonDumpRefuses) {
  // Text that is not UTF-8 cannot be stored, whichever way it is written.
  HalvaneInventoryData inventory;
  // The byte 0xFF cannot occur in UTF-8, and dump() throws type_error on such text by default.
  inventory.IDToItemData["bad\xff"] = std::make_shared<HalvaneItemData>("bad\xff", nullptr, nullptr, Status::Owned);
  EXPECT_THROW(inventory.ToJson().dump(), nlohmann::json::type_error);
  EXPECT_THROW(StoredText(inventory), nlohmann::json::type_error);
}

}  // namespace
}  // namespace halvane
