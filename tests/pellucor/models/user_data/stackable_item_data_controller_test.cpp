/*
 * Feeds small CSV tables to the item controller and checks how it stocks, links, changes, queries
 * and unlocks the player's items. Records and tables belong to the fixture and outlive the
 * controllers, so a test can fill them first and then call Start, which builds both controllers
 * over what is there at that moment. New table text followed by another Start plays the part of a
 * content update. Signals are noted as pairs of id and amount, which tells announced changes from
 * silent ones. The last test makes the same start over the shipped tables.
 */
#include "pellucor/models/user_data/stackable_item_data_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/blueprint_errors.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/signals/update_stackable_item_signal.h"
#include "pellucor/support/shipped_tables.h"
#include "support/log_services.h"

namespace pellucor {
namespace {

using halvane::Status;
using halvane::UnlockType;

// Two foods and a skin in the template tables; the stackable tables name
// the foods: "food_fish" starts stocked, "food_tuna" locked and empty.
constexpr std::string_view kItems =
    "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
    "food_fish,Fish,,food_fish,Food,FALSE\n"
    "food_tuna,Tuna,,food_tuna,Food,FALSE\n"
    "food_ghost,Ghost,,food_ghost,Treat,FALSE\n"
    "skin_default,Ginger,,skin_default,Cat Skin,TRUE\n";
// UnlockType here says how an item is bought. The quotes make "SoftCurrency, Ads" one field
// holding two flags, so the tuna answers to a query for either.
constexpr std::string_view kShop =
    "Id,UnlockType,CurrencyID,Price\n"
    "food_fish,SoftCurrency,Coin,20\n"
    "food_tuna,\"SoftCurrency, Ads\",Coin,60\n"
    "food_ghost,Gift,Coin,0\n"
    "skin_default,None,Coin,0\n";
// The skin has no row here, so it never becomes a stackable item. The fish's limit of 5 and start
// of 3 are the numbers behind the amounts in the tests below.
constexpr std::string_view kStackable =
    "Id,ItemValue,MaxAmount,DefaultInitAmount\n"
    "food_fish,10,5,3\n"
    "food_tuna,20,8,0\n"
    "food_ghost,5,4,1\n";
// The same column name as in the shop table, but here it says how an item is unlocked. The ghost
// is unlocked by Ads and bought as a Gift, which lets the queries tell the two apart.
constexpr std::string_view kStackableShop =
    "Id,UnlockType,UnlockValue\n"
    "food_fish,None,0\n"
    "food_tuna,Progression,12\n"
    "food_ghost,Ads,0\n";

// Holds a bus, tables and empty records, but builds no controller: that is left to Start so that a
// test can change the tables or records first.
class StackableItemDataControllerTest : public ::testing::Test {
 protected:
  StackableItemDataControllerTest() {
    bus_->DeclareSignal<UpdateStackableItemSignal>();
    // Copies the id and amount at the moment of the signal. Keeping the shared item instead would
    // make earlier entries show later amounts.
    subscription_ = bus_->Subscribe<UpdateStackableItemSignal>(
        [this](const UpdateStackableItemSignal& s) { fired_.emplace_back(s.StackableItemData->Id, s.StackableItemData->Amount); });
    items_->DeserializeFromCsv(kItems);
    shop_->DeserializeFromCsv(kShop);
    currencies_->DeserializeFromCsv("Id,Name,IconAddressable,Max,FlyingObject\nCoin,Coin,icon_coin,999999,fly_coin\n");
    stackable_->DeserializeFromCsv(kStackable);
    stackableShop_->DeserializeFromCsv(kStackableShop);
  }

  // A start of the app: the controllers are built over the current records.
  StackableItemDataController& Start() {
    // Built first because the item controller takes it. On a second call the records stay as they
    // are, so their items are met again as stored ones.
    inventory_ = std::make_shared<halvane::HalvaneInventoryDataController>(inventoryRecord_, currencies_, shop_, bus_,
                                                                            items_, log_);
    // The new controller is made before the old one is destroyed, so for a moment two of them hold
    // the same records.
    controller_ = std::make_unique<StackableItemDataController>(bus_, stackable_, record_, inventory_, stackableShop_, log_);
    return *controller_;
  }

  // Uses at, so a missing id throws; the index operator would add an empty entry and change the
  // record under test.
  std::shared_ptr<StackableItemData> Item(const std::string& id) { return record_->IdToStackableItem.at(id); }

  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<StackableItemData>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id);
    return ids;
  }

  std::shared_ptr<platform::SignalBus> bus_ = std::make_shared<platform::SignalBus>();
  platform::SignalSubscription subscription_;
  std::vector<std::pair<std::string, int>> fired_;
  std::shared_ptr<test_support::RecordingLogService> log_ = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<halvane::HalvaneItemBlueprint> items_ = std::make_shared<halvane::HalvaneItemBlueprint>();
  std::shared_ptr<halvane::HalvaneShopBlueprint> shop_ = std::make_shared<halvane::HalvaneShopBlueprint>();
  std::shared_ptr<halvane::HalvaneCurrencyBlueprint> currencies_ = std::make_shared<halvane::HalvaneCurrencyBlueprint>();
  std::shared_ptr<StackableItemDataBlueprint> stackable_ = std::make_shared<StackableItemDataBlueprint>();
  std::shared_ptr<StackableIShopItemDataBlueprint> stackableShop_ = std::make_shared<StackableIShopItemDataBlueprint>();
  std::shared_ptr<halvane::HalvaneInventoryData> inventoryRecord_ = std::make_shared<halvane::HalvaneInventoryData>();
  std::shared_ptr<StackableItemLocalData> record_ = std::make_shared<StackableItemLocalData>();
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventory_;
  std::unique_ptr<StackableItemDataController> controller_;
};

TEST_F(StackableItemDataControllerTest, ANewInstallStocksTheFoodsWithAStartingAmount) {
  Start();
  // Three items from four template rows: the skin is not in the stackable tables.
  ASSERT_EQ(record_->IdToStackableItem.size(), 3U);
  EXPECT_EQ(Item("food_fish")->Amount, 3);
  // A starting amount above zero also unlocks the item; the tuna starts with 0 and stays locked.
  EXPECT_EQ(Item("food_fish")->ItemData->CurrentStatus, Status::Unlocked);
  EXPECT_EQ(Item("food_tuna")->Amount, 0);
  EXPECT_EQ(Item("food_tuna")->ItemData->CurrentStatus, Status::Locked);
  EXPECT_TRUE(Item("food_tuna")->IsLinked());
  EXPECT_EQ(Item("food_tuna")->StackableShopItemDataRecord->UnlockValue, 12);
  // The template items are the inventory's own.
  EXPECT_EQ(Item("food_fish")->ItemData, inventoryRecord_->IDToItemData.at("food_fish"));
  // Stocking at the start is not announced.
  EXPECT_TRUE(fired_.empty());
}

TEST_F(StackableItemDataControllerTest, AmountsAreCappedAndEveryChangeIsAnnounced) {
  auto& controller = Start();
  struct Step {
    int add;
    int expected;
  };
  // From a start of 3: 3 + 1 = 4; 4 + 5 = 9 is cut to the limit of 5; 5 + 1 is cut to 5 again; 5 -
  // 7 = -2, as there is no floor at zero. The last sum, -2 plus the smallest int, would overflow
  // and stays at the smallest int instead of wrapping round to a large amount.
  const Step steps[] = {{+1, 4}, {+5, 5}, {+1, 5}, {-7, -2}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
  std::vector<std::pair<std::string, int>> expectedFires;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.add);
    controller.ChangeStackableItem("food_fish", step.add);
    EXPECT_EQ(Item("food_fish")->Amount, step.expected);
    // A signal is expected for each step, even the third, where the limit leaves the amount at 5.
    expectedFires.emplace_back("food_fish", step.expected);
  }
  EXPECT_EQ(fired_, expectedFires);
}

TEST_F(StackableItemDataControllerTest, StoredAmountsSurviveAndNewRowsJoinAtTheNextStart) {
  auto fish = std::make_shared<StackableItemData>();
  fish->Id = "food_fish";
  fish->Amount = 1;  // eaten down since the first run
  record_->IdToStackableItem["food_fish"] = fish;
  // The matching inventory item is stored too and already unlocked, so the start meets both halves
  // of an item from an earlier run.
  inventoryRecord_->IDToItemData["food_fish"] =
      std::make_shared<halvane::HalvaneItemData>("food_fish", nullptr, nullptr, Status::Unlocked);
  Start();
  // The stored 1 wins over the starting amount of 3 in the table; refilling here would hand out
  // free food at each start.
  EXPECT_EQ(Item("food_fish")->Amount, 1);
  EXPECT_TRUE(Item("food_fish")->IsLinked());
  // The row is attached anew from the table, so a changed limit reaches items that were stored
  // long before.
  EXPECT_EQ(Item("food_fish")->StackableItemDataRecord->MaxAmount, 5);
  EXPECT_EQ(Item("food_tuna")->Amount, 0);   // new row, added with its starting amount
  EXPECT_EQ(Item("food_ghost")->Amount, 1);
}

TEST_F(StackableItemDataControllerTest, AStoredItemWhoseRowsWereRemovedIsKeptUnlinked) {
  for (const char* id : {"food_gone", "food_half"}) {
    auto item = std::make_shared<StackableItemData>();
    item->Id = id;
    item->Amount = 4;
    record_->IdToStackableItem[id] = item;
  }
  // "food_half" lost only its stackable rows; "food_gone" lost every row.
  items_->DeserializeFromCsv(std::string(kItems) + "food_half,Half,,food_half,Food,FALSE\n");
  // With template and shop rows in place, `food_half` gets past the inventory's tables and lacks
  // just its stackable rows.
  shop_->DeserializeFromCsv(std::string(kShop) + "food_half,SoftCurrency,Coin,5\n");
  auto& controller = Start();

  for (const char* id : {"food_gone", "food_half"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Item(id)->Amount, 4);
    EXPECT_FALSE(Item(id)->IsLinked());
    // A stored item without rows is handed back as it is, while an id that is neither stored nor
    // in the tables throws.
    EXPECT_EQ(controller.GetOrAddItemDataById(id), Item(id));
  }
  // One warning for each of the two unlinked items, given at the start; the lookups above added
  // none.
  EXPECT_EQ(log_->Texts("warning").size(), 2U);
  // Unlinked items are left out, since there are no rows to match the filters against.
  EXPECT_EQ(Ids(controller.FindAllStackableItemDataBy()), (std::vector<std::string>{"food_fish", "food_ghost", "food_tuna"}));

  controller.ChangeStackableItem("food_gone", 1);
  // Without a row there is no limit to apply, so the change is dropped: the amount stays 4, no
  // signal is fired and a third warning is logged.
  EXPECT_EQ(Item("food_gone")->Amount, 4);
  EXPECT_TRUE(fired_.empty());
  EXPECT_EQ(log_->Texts("warning").size(), 3U);
  // The amount is still written with the player data.
  EXPECT_EQ(nlohmann::json(*record_)["IdToStackableItem"]["food_gone"]["Amount"], 4);

  // The rows come back with a content update: linked again at the next start.
  stackable_->DeserializeFromCsv(std::string(kStackable) + "food_half,3,9,2\n");
  stackableShop_->DeserializeFromCsv(std::string(kStackableShop) + "food_half,None,0\n");
  Start();
  EXPECT_TRUE(Item("food_half")->IsLinked());
  // Linking again keeps the stored 4 and does not fall back to the new row's starting amount of 2.
  EXPECT_EQ(Item("food_half")->Amount, 4);
}

TEST_F(StackableItemDataControllerTest, AnUnknownIdThrowsTheMissingRowErrorAndAddsNothing) {
  auto& controller = Start();
  try {
    controller.ChangeStackableItem("food_cookie", 1);
    FAIL() << "no error";
  } catch (const corbelin::blueprint::BlueprintInvalidDataError& error) {
    // The message names the template item table, so that is the lookup that fails first for an id
    // found in no table.
    EXPECT_STREQ(error.what(), "Blueprint HalvaneItemBlueprint doesn't contain Id food_cookie");
  }
  // Neither record holds a half-made item after the error, so nothing of it would be saved with
  // the player data.
  EXPECT_FALSE(record_->IdToStackableItem.contains("food_cookie"));
  EXPECT_FALSE(inventoryRecord_->IDToItemData.contains("food_cookie"));
  EXPECT_TRUE(fired_.empty());
}

TEST_F(StackableItemDataControllerTest, QueriesFilterInOrderAndHandOutTheStoredItems) {
  auto& controller = Start();
  // The ghost starts with 1, so this leaves it at -1 while its status stays unlocked.
  controller.ChangeStackableItem("food_ghost", -2);  // below zero
  // `unlockType` is matched against the stackable shop table and `buyType` against the shop table.
  // No category, All or an empty status list leaves that filter off.
  struct Case {
    const char* name;
    std::optional<std::string> category;
    UnlockType unlockType;
    UnlockType buyType;
    int minAmount;
    std::vector<Status> status;
    std::vector<std::string> expected;
  };
  // A minimum of 0 filters nothing: the ghost passes with -1, while a minimum of 1 drops both it
  // and the tuna at 0. The results come in order of id, not of the table rows, where the tuna
  // stands before the ghost.
  const std::vector<Case> cases = {
      {"everything", std::nullopt, UnlockType::All, UnlockType::All, 0, {}, {"food_fish", "food_ghost", "food_tuna"}},
      {"at least one", std::nullopt, UnlockType::All, UnlockType::All, 1, {}, {"food_fish"}},
      {"food panel", "Food", UnlockType::All, UnlockType::All, 1, {}, {"food_fish"}},
      {"food shop", "Food", UnlockType::All, UnlockType::All, 0, {}, {"food_fish", "food_tuna"}},
      {"progression unlock", "Food", UnlockType::Progression, UnlockType::All, 0, {Status::Locked}, {"food_tuna"}},
      {"unlock by ad", std::nullopt, UnlockType::Ads, UnlockType::All, 0, {}, {"food_ghost"}},
      {"bought by ad", std::nullopt, UnlockType::All, UnlockType::Ads, 0, {}, {"food_tuna"}},
      {"bought with coins", std::nullopt, UnlockType::All, UnlockType::SoftCurrency, 0, {}, {"food_fish", "food_tuna"}},
      {"owned or unlocked", std::nullopt, UnlockType::All, UnlockType::All, 0, {Status::Owned, Status::Unlocked},
       {"food_fish", "food_ghost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ids(controller.FindAllStackableItemDataBy(c.category, c.unlockType, c.buyType, c.minAmount, c.status)),
              c.expected);
  }
  auto panel = controller.FindAllStackableItemDataBy("Food", UnlockType::All, UnlockType::All, 1);
  // The minimum of 1 leaves the fish as the one result, so the front item is known. The query
  // hands out the stored object, so 3 - 1 = 2 shows up in the record.
  panel.front()->Amount -= 1;  // feeding changes the player's own item
  EXPECT_EQ(Item("food_fish")->Amount, 2);
}

TEST_F(StackableItemDataControllerTest, UnlockingMakesTheTemplateItemUnlocked) {
  auto& controller = Start();
  auto tuna = controller.UnlockStackableItem("food_tuna");
  EXPECT_EQ(tuna->ItemData->CurrentStatus, Status::Unlocked);
  // The status lives in the inventory's item, which the returned item shares, so it is changed in
  // the inventory record as well.
  EXPECT_EQ(inventoryRecord_->IDToItemData.at("food_tuna")->CurrentStatus, Status::Unlocked);
  // Unlocking gives no stock.
  EXPECT_EQ(tuna->Amount, 0);
}

TEST(StackableItemsOfTheShippedDataTest, ANewInstallStartsWithTheStockedFoodsUnlocked) {
  auto bus = std::make_shared<platform::SignalBus>();
  bus->DeclareSignal<UpdateStackableItemSignal>();
  auto log = std::make_shared<test_support::RecordingLogService>();
  auto inventoryRecord = std::make_shared<halvane::HalvaneInventoryData>();
  auto stackable = testing::ReadShipped<StackableItemDataBlueprint>();
  auto inventory = std::make_shared<halvane::HalvaneInventoryDataController>(
      inventoryRecord, testing::ReadShipped<halvane::HalvaneCurrencyBlueprint>(),
      testing::ReadShipped<halvane::HalvaneShopBlueprint>(), bus, testing::ReadShipped<halvane::HalvaneItemBlueprint>(),
      log);
  auto record = std::make_shared<StackableItemLocalData>();
  StackableItemDataController controller(bus, stackable, record, inventory,
                                         testing::ReadShipped<StackableIShopItemDataBlueprint>(), log);

  // Not a single line was logged, so the shipped tables fit together: a row missing from one of
  // them would have left a warning.
  EXPECT_TRUE(log->lines.empty());
  // One item for each stackable row. Together with the lookup by id in the loop, this rules out
  // both missing and surplus items.
  EXPECT_EQ(record->IdToStackableItem.size(), stackable->Count());
  for (const auto& [id, row] : *stackable) {
    SCOPED_TRACE(id);
    const auto& item = *record->IdToStackableItem.at(id);
    EXPECT_EQ(item.Amount, row.DefaultInitAmount);
    // The same rule as for the small tables, checked row by row: stock at the start means
    // unlocked, none means locked.
    EXPECT_EQ(item.ItemData->CurrentStatus, row.DefaultInitAmount > 0 ? Status::Unlocked : Status::Locked);
  }
  // Needs at least one shipped food with a starting amount of 1 or more; with none, a new player's
  // food panel would be empty.
  EXPECT_FALSE(controller.FindAllStackableItemDataBy(std::string(ShopCategoryId::Food), UnlockType::All,
                                                     UnlockType::All, 1).empty());
}

}  // namespace
}  // namespace pellucor
