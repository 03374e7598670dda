#include "halvane/blueprints/template_blueprints.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corbelin/utilities/container/type_family.h"
#include "halvane/support/template_world.h"
#include "support/family_scan.h"

namespace halvane {
namespace {

using testing::ShippedCsv;
using testing::TableFrom;

TEST(TemplateBlueprintsTest, ListsEveryTableClassOfTheTemplate) {
  RegisterTemplateBlueprints();
  const auto names = corbelin::TypeFamily<corbelin::blueprint::IGenericBlueprintReader>::Names();
  const std::set<std::string> registered(names.begin(), names.end());
  std::set<std::string> declared = test_support::ClassesDerivingFrom("halvane", "corbelin::blueprint::GenericBlueprintReaderByRow<");
  declared.merge(test_support::ClassesDerivingFrom("halvane", "corbelin::blueprint::GenericBlueprintReaderByCol<"));
  ASSERT_EQ(declared.size(), HalvaneBlueprintTables::kCount);
  for (const std::string& name : declared) {
    EXPECT_TRUE(registered.contains(name)) << name << " is missing from HalvaneBlueprintTables";
  }
}

TEST(TemplateBlueprintsTest, EveryShippedTableReadsFromTheResources) {
  HalvaneBlueprintTables::ForEach([]<class T>() {
    const std::string path(T::kBlueprintReader.DataPath);
    SCOPED_TRACE(path);
    // The quest table alone may come from a downloaded archive.
    EXPECT_EQ(T::kBlueprintReader.IsLoadFromResource, path != "HalvaneQuest");
    EXPECT_EQ(T::kBlueprintReader.Scope, corbelin::blueprint::BlueprintScope::Both);
    T table;
    EXPECT_NO_THROW(table.DeserializeFromCsv(ShippedCsv(path)));
  });
}

// The shipped content refers only to ids that exist, so a fresh install can
// open every screen and pass every level.
TEST(TemplateBlueprintsTest, TheShippedTablesAgreeWithEachOther) {
  auto items = TableFrom<HalvaneItemBlueprint>(ShippedCsv("HalvaneItem"));
  auto shop = TableFrom<HalvaneShopBlueprint>(ShippedCsv("HalvaneShop"));
  auto currencies = TableFrom<HalvaneCurrencyBlueprint>(ShippedCsv("HalvaneCurrency"));
  auto categories = TableFrom<HalvaneCategoryItemBlueprint>(ShippedCsv("HalvaneCategoryItem"));
  auto levels = TableFrom<HalvaneLevelBlueprint>(ShippedCsv("HalvaneLevel"));
  auto notifications = TableFrom<HalvaneNotificationBlueprint>(ShippedCsv("HalvaneNotification"));
  auto texts = TableFrom<HalvaneNotificationDataBlueprint>(ShippedCsv("HalvaneNotificationData"));
  auto misc = TableFrom<HalvaneMiscParamBlueprint>(ShippedCsv("HalvaneMiscParam"));

  ASSERT_TRUE(currencies->ContainsKey("Coin"));
  EXPECT_GT(currencies->GetDataById("Coin").Max, 0);
  for (const char* id : {"ChestRoomKey", "LuckySpinFreeTurn", "Temp_Coin"}) EXPECT_TRUE(currencies->ContainsKey(id));

  std::set<std::string> defaultCategories;
  for (const auto& [id, item] : *items) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(categories->ContainsKey(item.Category));
    EXPECT_TRUE(shop->ContainsKey(id));  // every item can be looked up with its price
    if (item.IsDefaultItem) defaultCategories.insert(item.Category);
  }
  for (const auto& [id, category] : *categories) EXPECT_TRUE(defaultCategories.contains(id)) << id;
  for (const auto& [id, price] : *shop) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(items->ContainsKey(id));
    EXPECT_TRUE(currencies->ContainsKey(price.CurrencyID));
  }
  EXPECT_EQ(shop->GetDataById("skin_calico").UnlockType, UnlockType::SoftCurrency | UnlockType::Ads);

  ASSERT_EQ(levels->Count(), 40U);
  int expected = 1;
  int rewardLevels = 0;
  for (const auto& [level, row] : *levels) {
    EXPECT_EQ(level, expected++);
    for (const std::string& reward : row.Rewards) EXPECT_TRUE(items->ContainsKey(reward)) << level << " " << reward;
    for (const auto& [id, amount] : row.AltReward) EXPECT_TRUE(currencies->ContainsKey(id)) << level << " " << id;
    rewardLevels += row.Rewards.empty() ? 0 : 1;
  }
  EXPECT_GT(rewardLevels, 0);
  EXPECT_EQ(levels->GetDataById(20).Rewards, (std::vector<std::string>{"skin_tabby", "skin_calico"}));

  ASSERT_TRUE(notifications->ContainsKey("daily_reward"));
  for (const auto& [id, row] : *notifications) {
    SCOPED_TRACE(id);
    EXPECT_EQ(row.HourRangeShow.size(), 2U);
    EXPECT_EQ(row.TimeToShow.size(), 3U);
    for (const std::string& ref : {row.Title, row.Body}) EXPECT_TRUE(ref == "Random" || texts->ContainsKey(ref)) << ref;
  }
  EXPECT_FALSE(misc->PolicyAddress.empty());
  EXPECT_FALSE(misc->TermsAddress.empty());
}

TEST(TemplateBlueprintsTest, ANewNotificationRowStartsEmpty) {
  HalvaneNotificationRecord row;
  EXPECT_TRUE(row.HourRangeShow.empty() && row.TimeToShow.empty() && row.Title.empty() && row.Body.empty());
}

}  // namespace
}  // namespace halvane
