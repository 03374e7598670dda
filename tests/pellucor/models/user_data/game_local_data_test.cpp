/*
 * Takes the player's saved records through a full cycle: load, change, save, restart, load again.
 * Changes are made on the object that Load hands out and SaveAll writes them, so no test saves a
 * record by itself. Some tests put JSON text in the store by hand instead, to check how missing,
 * unknown and wrongly typed members are read. The last test needs no store and compares the
 * registered record classes with those found by a scan for the base class.
 */
#include "pellucor/models/user_data/game_local_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/local_data_family.h"
#include "pellucor/models/user_data/cat_food_local_data.h"
#include "pellucor/models/user_data/cat_local_data.h"
#include "pellucor/models/user_data/feature_unlock_local_data.h"
#include "pellucor/models/user_data/localization_local_data.h"
#include "pellucor/models/user_data/piggy_bank_local_data.h"
#include "pellucor/models/user_data/stackable_item_local_data.h"
#include "pellucor/support/store_fixture.h"
#include "support/family_scan.h"

namespace pellucor {
namespace {

using GameRecordsTest = testing::StoreFixture;

TEST_F(GameRecordsTest, CatsComeBackAfterARestart) {
  auto cats = Load<CatLocalData>();
  EXPECT_TRUE(cats->CharacterIdToCatData.Empty());
  auto mochi = std::make_shared<CatData>("Mochi");
  // Differs from the state a new cat has, which is Owned, so a state lost on the way would show up
  // after the restart.
  mochi->CatState = CatState::Select;
  mochi->FamilyData = FamilyData(2, "Rosie");
  mochi->CatStat = CatStat{9, "", 1.5F, 3.0F};
  cats->CharacterIdToCatData.InsertOrAssign("Mochi", mochi);
  cats->CharacterIdToCatData.InsertOrAssign("Biscuit", std::make_shared<CatData>("Biscuit"));
  SaveAll();

  Restart();
  auto loaded = Load<CatLocalData>();
  ASSERT_EQ(loaded->CharacterIdToCatData.Size(), 2U);
  // Two dereferences: one for the result of Find, one for the shared pointer it leads to. The cats
  // are compared by value, as the restart makes new objects.
  EXPECT_EQ(**loaded->CharacterIdToCatData.Find("Mochi"), *mochi);
  const CatData& biscuit = **loaded->CharacterIdToCatData.Find("Biscuit");
  EXPECT_EQ(biscuit.CatState, CatState::Owned);
  EXPECT_FALSE(biscuit.FamilyData.has_value());
  // Enumerations are stored as numbers, a missing family as null.
  const auto stored = nlohmann::json::parse(StoredText("LD-CatLocalData"));
  // Select is stored as 0. Reordering the enumeration would silently change the meaning of saved
  // texts.
  EXPECT_EQ(stored["CharacterIdToCatData"]["Mochi"]["CatState"], 0);
  EXPECT_TRUE(stored["CharacterIdToCatData"]["Biscuit"]["FamilyData"].is_null());
}

TEST_F(GameRecordsTest, StoredTextOfAnOlderBuildKeepsTheDefaultsOfMissingMembers) {
  // The gap is on two levels: the cat has no state or family, and its stats hold nothing but
  // Months. Defaults are filled in for the nested object too, so the given 4 is kept beside a
  // HeavenPoint of 0.
  StoreText<CatLocalData>(R"({"CharacterIdToCatData": {"Luna": {"Id": "Luna", "CatStat": {"Months": 4}}}})");
  // A missing amount becomes 3, the default for a food, and not zero.
  StoreText<CatFoodLocalData>(R"({"IDToFoodData": {"food_fish": {"Id": "food_fish"}}})");
  StoreText<FeatureUnlockLocalData>(R"({})");
  StoreText<StackableItemLocalData>(R"({"IdToStackableItem": {"food_milk": {"Amount": 2}}})");
  // A member the record does not know is passed over without an error.
  StoreText<LocalizationLocalData>(R"({"Other": 1})");
  Restart();

  // The result of Load is a temporary here, so this reference, like `milk` below, relies on the
  // store keeping the loaded record.
  const CatData& luna = **Load<CatLocalData>()->CharacterIdToCatData.Find("Luna");
  EXPECT_EQ(luna.CatStat.Months, 4);
  EXPECT_EQ(luna.CatStat.HeavenPoint, 0.0F);
  EXPECT_EQ(luna.CatState, CatState::Owned);
  EXPECT_EQ(Load<CatFoodLocalData>()->IDToFoodData.at("food_fish").Amount, 3);
  EXPECT_TRUE(Load<FeatureUnlockLocalData>()->FeatureNameToStatus.empty());
  const auto& milk = *Load<StackableItemLocalData>()->IdToStackableItem.at("food_milk");
  EXPECT_EQ(milk.Id, "food_milk");  // the key names the item
  EXPECT_EQ(milk.Amount, 2);
  EXPECT_EQ(Load<LocalizationLocalData>()->CurrentLocale, "");
  EXPECT_TRUE(log_->Texts("error").empty());
}

TEST_F(GameRecordsTest, AMemberOfTheWrongKindStartsTheRecordAfreshAndKeepsTheText) {
  StoreText<CatLocalData>(R"({"CharacterIdToCatData": {"Luna": {"CatStat": {"Months": "four"}}}})");
  Restart();
  // Luna is gone altogether, not just given a default for Months: one bad member resets the whole
  // record.
  EXPECT_TRUE(Load<CatLocalData>()->CharacterIdToCatData.Empty());
  EXPECT_EQ(log_->Texts("error").size(), 1U);
  // The text that could not be read is set aside under the record's key with ".corrupt" added, so
  // a later save of the fresh record does not wipe it out.
  EXPECT_NE(StoredText("LD-CatLocalData.corrupt"), "");
}

TEST_F(GameRecordsTest, FeatureFlagsAreStoredByNameAndSurviveARestart) {
  auto features = Load<FeatureUnlockLocalData>();
  EXPECT_FALSE(features->CheckUnlockFeature(FeatureType::DIY));
  // Asking is not a pure read: the check above added the flag as false.
  EXPECT_EQ(features->FeatureNameToStatus, (std::map<std::string, bool>{{"DIY", false}}));
  features->UnlockNewFeature(FeatureType::DIY);
  EXPECT_TRUE(features->CheckUnlockFeature(FeatureType::DIY));
  features->UnlockNewFeature(FeatureType::Mirravel);
  SaveAll();

  Restart();
  auto loaded = Load<FeatureUnlockLocalData>();
  EXPECT_TRUE(loaded->CheckUnlockFeature(FeatureType::DIY));
  EXPECT_TRUE(loaded->CheckUnlockFeature(FeatureType::Mirravel));
  // This check adds PiggyBank to the live record, but the text compared below was saved before the
  // restart and so holds just the two unlocked names.
  EXPECT_FALSE(loaded->CheckUnlockFeature(FeatureType::PiggyBank));
  EXPECT_EQ(nlohmann::json::parse(StoredText("LD-FeatureUnlockLocalData")),
            nlohmann::json::parse(R"({"FeatureNameToStatus": {"DIY": true, "Mirravel": true}})"));
}

TEST_F(GameRecordsTest, ANewPiggyBankHasFilledSinceTheMinimumDateAndKeepsItsClaimTime) {
  auto piggy = Load<PiggyBankLocalData>();
  // A default-made DateTime is the minimum date, so time since the last claim counts from there.
  EXPECT_EQ(piggy->LastTimeCollect, platform::DateTime());
  const auto claimed = platform::DateTime::FromFields(2024, 5, 17, 8, 30, 0, platform::DateTimeKind::Utc);
  piggy->LastTimeCollect = claimed;
  SaveAll();
  Restart();
  EXPECT_EQ(Load<PiggyBankLocalData>()->LastTimeCollect, claimed);
}

TEST_F(GameRecordsTest, StackableItemsStoreOnlyIdAndAmount) {
  auto items = Load<StackableItemLocalData>();
  auto fish = std::make_shared<StackableItemData>();
  fish->Id = "food_fish";
  fish->Amount = -2;  // no lower bound is applied anywhere
  // Static because the item keeps a bare pointer to the row and must not outlive it.
  static const StackableItemDataRecord row{"food_fish", 10.0F, 10, 3};
  // Linked on purpose: the row's values must not turn up in the stored text.
  fish->StackableItemDataRecord = &row;
  items->IdToStackableItem["food_fish"] = fish;
  auto& foods = Load<CatFoodLocalData>()->IDToFoodData;
  foods.emplace("food_milk", FoodData("food_milk"));
  Load<LocalizationLocalData>()->CurrentLocale = "fr-FR";
  SaveAll();

  EXPECT_EQ(nlohmann::json::parse(StoredText("LD-StackableItemLocalData")),
            nlohmann::json::parse(R"({"IdToStackableItem": {"food_fish": {"Id": "food_fish", "Amount": -2}}})"));
  Restart();
  const auto& loaded = *Load<StackableItemLocalData>()->IdToStackableItem.at("food_fish");
  EXPECT_EQ(loaded.Amount, -2);
  // The link is not stored, so an item fresh from the store has none until its rows are attached
  // again.
  EXPECT_FALSE(loaded.IsLinked());
  EXPECT_EQ(Load<CatFoodLocalData>()->IDToFoodData.at("food_milk"), FoodData("food_milk"));
  EXPECT_EQ(Load<LocalizationLocalData>()->CurrentLocale, "fr-FR");
}

TEST_F(GameRecordsTest, CopyingARecordNeverSharesItsElements) {
  CatLocalData source;
  source.CharacterIdToCatData.InsertOrAssign("Mochi", std::make_shared<CatData>("Mochi"));
  CatLocalData live;
  // The map holds shared pointers, so copying the map alone would leave both records with the same
  // cat, and the 5 set below would show up in the source as well.
  live.CopyFrom(source);
  (*live.CharacterIdToCatData.Find("Mochi"))->CatStat.Months = 5;
  EXPECT_EQ((*source.CharacterIdToCatData.Find("Mochi"))->CatStat.Months, 0);

  StackableItemLocalData items;
  items.IdToStackableItem["food_fish"] = std::make_shared<StackableItemData>();
  StackableItemLocalData copy;
  copy.CopyFrom(items);
  copy.IdToStackableItem["food_fish"]->Amount = 7;
  // Still 0 while the copy holds 7, so the elements were cloned here as well.
  EXPECT_EQ(items.IdToStackableItem["food_fish"]->Amount, 0);
}

// Every record class of the game is in the registration list.
TEST(GameLocalDataFamilyTest, ListsEveryRecordClassOfTheGame) {
  // Fills the list that Types returns, so it has to run before the loop below.
  RegisterGameLocalData();
  std::set<std::string> registered;
  for (const auto& type : corbelin::LocalDataFamily::Types()) registered.emplace(type.name);

  const std::set<std::string> declared = test_support::ClassesDerivingFrom("pellucor", "corbelin::LocalData<");
  // Guards against a scan that finds nothing: with an empty set the loop would check nothing and
  // the test would pass.
  ASSERT_GE(declared.size(), 6U);
  // Checked in one direction only; a registered class that the scan does not find is no failure.
  for (const auto& name : declared) EXPECT_TRUE(registered.contains(name)) << name << " is not registered";
}

}  // namespace
}  // namespace pellucor
