// The food shop and the fridge in the real main scene: unlocking by age,
// buying for coins up to the fridge limit, the notices that refuse a
// purchase, and the fridge's cells leading back to the feed screen or on
// to the shop.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/screens/food_inventory/ftc_inventory_screen_presenter.h"
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"
#include "pellucor/main/ui/shop/unlock_type_dispatch.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/support/ftc_world.h"
#include "platform/storage/preference_store.h"

namespace pellucor::testing {
namespace {

using halvane::UnlockType;

TEST(UnlockTypeDispatchTest, NamedTypesBuyWithCoinsAnAdOrNothingAndOtherValuesAreRefused) {
  EXPECT_EQ(DispatchUnlockType(UnlockType::SoftCurrency), PurchaseKind::SoftCurrency);
  EXPECT_EQ(DispatchUnlockType(UnlockType::Ads), PurchaseKind::Ads);
  // The values are cast so that numbers without a named constant can be passed too. Neither sign
  // nor size decides the outcome: -1 gives Nothing but -2 is refused, and 256 gives Nothing but
  // 512 is refused. A new unlock type therefore needs its own case in the dispatch.
  for (int nothing : {-1, 0, 16, 32, 64, 128, 256, 318}) {
    EXPECT_EQ(DispatchUnlockType(static_cast<UnlockType>(nothing)), PurchaseKind::Nothing) << nothing;
  }
  for (int refused : {1, 3, 5, 6, 7, 12, 512, -2}) {
    EXPECT_THROW(DispatchUnlockType(static_cast<UnlockType>(refused)), std::out_of_range) << refused;
  }
}

class FoodShopTest : public FtcWorld {
 protected:
  // The feed-the-cat level 2 with a cat of `months`, then the food shop.
  std::shared_ptr<FtcShopScreenPresenter> OpenShop(int months = 6) {
    // Expectations rather than assertions, since this helper returns a value. If the start fails
    // it goes on and may return null, which some callers check first.
    EXPECT_TRUE(StartAtLevel(2, months));
    EXPECT_TRUE(RunUntilFtc("FtcFeedState"));
    // The task isn't awaited here. WaitOpen runs the frames until the screen is open, and the five
    // extra frames give the list time to fill its rows.
    Resolve<ScreenProvider>()->ShowScreen<FtcShopScreenPresenter>().Forget();
    std::shared_ptr<FtcShopScreenPresenter> shop = WaitOpen<FtcShopScreenPresenter>();
    Frame(5);
    return shop;
  }
  // Hands out the controller's own object and not a copy. Tests set Amount through it to prepare
  // the shop, and see a purchase as a change in the same field.
  std::shared_ptr<StackableItemData> Food(const std::string& id) {
    return Resolve<StackableItemDataController>()->GetOrAddItemDataById(id);
  }
  // The shop row showing `id`.
  std::shared_ptr<ShopItemPresenter> Row(FtcShopScreenPresenter& shop, const std::string& id) {
    // Searches the list's models in order and returns the presenter at the matching index, or null
    // when the food isn't listed. Callers that use the result at once rely on the food being in
    // the shop.
    ShopItemAdapter& list = *shop.View()->shopItemAdapter.Get();
    for (int i = 0; i < list.Models().Count(); ++i) {
      if (list.Models()[i].StackableItemData->Id == id) return list.GetPresenterAtIndex(i);
    }
    return nullptr;
  }
  // The tests treat the number as the whole balance and not as an addition: after SetCoins(1000),
  // Coins() is expected to be 1000.
  void SetCoins(int coins) { Resolve<halvane::HalvaneInventoryDataController>()->UpdateCurrency(coins, "Coin"); }
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue("Coin"); }
  // The title of the notice on top, or empty.
  std::string Notice() {
    // A notice opens some frames after the tap that caused it. An empty result stands for no
    // notice as well as for one without a model.
    Frame(3);
    std::shared_ptr<NotificationPopupPresenter> notice = Open<NotificationPopupPresenter>();
    return notice && notice->Model() ? notice->Model()->title : std::string();
  }
  // The conversion is asynchronous, so frames are run until it is done before the result is read.
  // Comparing with converted keys keeps the tests independent of the language in use.
  std::string Localized(const std::string& key) {
    platform::Task<std::string> text = Resolve<LocalizationSystem>()->ConvertToLocaleLanguage(key);
    EXPECT_TRUE(RunUntil([&] { return text.IsDone(); }));
    return text.Result();
  }
};

TEST_F(FoodShopTest, EveryFoodIsListedWithItsValueAndAgeLockedFoodsUnlockAtTheirAge) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop(6);
  ASSERT_NE(shop, nullptr);
  // The expected number comes from the controller's own food list, so adding a food to the tables
  // doesn't break the test.
  EXPECT_EQ(shop->View()->shopItemAdapter->Models().Count(),
            static_cast<int>(Resolve<StackableItemDataController>()->FindAllStackableItemDataBy("Food").size()));
  std::shared_ptr<ShopItemPresenter> fish = Row(*shop, "food_fish");
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->View()->itemValueText->GetText(), "+10");
  // Chicken opens at 6 months: the cat's age, exactly.
  EXPECT_EQ(Food("food_chicken")->ItemData->CurrentStatus, halvane::Status::Unlocked);
  EXPECT_TRUE(Row(*shop, "food_chicken")->View()->buyObj->ActiveSelf());
  // Tuna waits for 12 months and says so on its button.
  EXPECT_EQ(Food("food_tuna")->ItemData->CurrentStatus, halvane::Status::Locked);
  // A row has two faces: buyObj for a food that can be bought, and unlockObj with the progression
  // lock for one whose age isn't reached.
  ShopItemView& tuna = *Row(*shop, "food_tuna")->View();
  EXPECT_TRUE(tuna.unlockObj->ActiveSelf());
  EXPECT_TRUE(tuna.progressionLock->ActiveSelf());
  EXPECT_FALSE(tuna.textOnButton->GetText().empty());
}

TEST_F(FoodShopTest, APieceCostsItsPriceAndTheFridgeLimitAndTheBalanceRefuseIt) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop();
  std::shared_ptr<StackableItemData> milk = Food("food_milk");
  const int price = milk->ItemData->ShopBlueprintRecord->Price;
  const int before = milk->Amount;
  ShopItemView& row = *Row(*shop, "food_milk")->View();
  EXPECT_EQ(row.textOnButton->GetText(), std::to_string(price));

  // The balance equals the price exactly, which must still be enough. It ends at 0, so the next
  // tap on the same row is the one without money.
  SetCoins(price);
  Tap(*row.buyButton);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(milk->Amount, before + 1);

  Tap(*row.buyButton);
  EXPECT_EQ(Notice(), Localized("DontHasEnoughCoin_Title"));
  EXPECT_EQ(milk->Amount, before + 1);

  // A full fridge says so first, even without the coins.
  milk->Amount = milk->StackableItemDataRecord->MaxAmount;
  Tap(*row.buyButton);
  EXPECT_EQ(Notice(), Localized("FullFridge_Title"));
  EXPECT_EQ(milk->Amount, milk->StackableItemDataRecord->MaxAmount);
}

// Regression: the coins and the piece were two writes, so a kill between
// them lost the coins. Both records change in the same one transaction.
TEST_F(FoodShopTest, APurchaseStoresThePaymentAndThePieceInOneWrite) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop();
  std::shared_ptr<StackableItemData> milk = Food("food_milk");
  SetCoins(milk->ItemData->ShopBlueprintRecord->Price + 5);
  // The snapshots and the commit count are taken after SetCoins, so that its own change to the
  // balance isn't mistaken for part of the purchase.
  const std::string coinsBefore = prefs->GetString("LD-HalvaneInventoryData");
  const std::string foodBefore = prefs->GetString("LD-StackableItemLocalData");
  const std::uint64_t commits = prefs->CommitCount();
  Tap(*Row(*shop, "food_milk")->View()->buyButton);
  EXPECT_EQ(Coins(), 5);
  // One commit has to cover both records. Saving the coins and the food separately would raise the
  // count by 2.
  EXPECT_EQ(prefs->CommitCount() - commits, 1U);
  // What a kill right after the purchase leaves on the device has both.
  platform::PreferenceStore device(data.Path());
  // Read through a second store opened on the same path, so the values come from what was saved
  // and not from the memory of the store the game is using.
  EXPECT_NE(device.GetString("LD-HalvaneInventoryData"), coinsBefore);
  EXPECT_NE(device.GetString("LD-StackableItemLocalData"), foodBefore);
}

TEST_F(FoodShopTest, AFoodPricedInAnotherCurrencyIsGrantedOnlyWhenThatCurrencyPays) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop();
  std::shared_ptr<StackableItemData> milk = Food("food_milk");
  // The record is copied before it is changed, because the original belongs to the blueprint and
  // is shared. The item then points at this local copy, which must live as long as the pointer is
  // used.
  halvane::HalvaneShopRecord keys = *milk->ItemData->ShopBlueprintRecord;
  keys.CurrencyID = "ChestRoomKey";
  keys.Price = 2;
  milk->ItemData->ShopBlueprintRecord = &keys;
  const int before = milk->Amount;
  SetCoins(1000);
  Tap(*Row(*shop, "food_milk")->View()->buyButton);
  // The 1000 coins don't help with a price in keys. The refusal uses the same coin title whatever
  // the currency is.
  EXPECT_EQ(Notice(), Localized("DontHasEnoughCoin_Title"));
  EXPECT_EQ(milk->Amount, before);
  EXPECT_EQ(Coins(), 1000);

  // Two keys meet the price of 2 exactly. The keys drop to 0 while the coins stay at 1000, so the
  // payment is taken from the record's CurrencyID.
  Resolve<halvane::HalvaneInventoryDataController>()->UpdateCurrency(2, "ChestRoomKey");
  Tap(*Row(*shop, "food_milk")->View()->buyButton);
  EXPECT_EQ(milk->Amount, before + 1);
  EXPECT_EQ(Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue("ChestRoomKey"), 0);
  EXPECT_EQ(Coins(), 1000);
  // The item data outlives this function but the record it points at doesn't, so the pointer is
  // cleared before the record goes out of scope.
  milk->ItemData->ShopBlueprintRecord = nullptr;
}

TEST_F(FoodShopTest, ARowBoundAgainBuysTheFoodItNowShows) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop();
  SetCoins(1000);
  // Rebuilding the list hands the rows to new presenters.
  platform::Task<> rebuilt = shop->ShowShop();
  ASSERT_TRUE(RunUntil([&] { return rebuilt.IsDone(); }));
  Frame(3);
  std::shared_ptr<StackableItemData> milk = Food("food_milk");
  const int before = milk->Amount;
  // The row is looked up after the rebuild, since a presenter fetched earlier might no longer
  // drive the visible button. Expecting exactly one more piece also catches a tap handler left
  // over from the old presenter, which would buy a second one.
  Tap(*Row(*shop, "food_milk")->View()->buyButton);
  EXPECT_EQ(milk->Amount, before + 1);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(FoodShopTest, NoAdIsOfferedForAPieceTheFridgeHasNoRoomFor) {
  std::shared_ptr<FtcShopScreenPresenter> shop = OpenShop();
  std::shared_ptr<StackableItemData> milk = Food("food_milk");
  // Again a changed copy, so that the shared blueprint record keeps its own unlock type. The
  // pointer to it is cleared at the end of the test.
  halvane::HalvaneShopRecord byAd = *milk->ItemData->ShopBlueprintRecord;
  byAd.UnlockType = UnlockType::Ads;
  milk->ItemData->ShopBlueprintRecord = &byAd;
  milk->Amount = milk->StackableItemDataRecord->MaxAmount;
  // The purchase is started on the presenter with a model made here, without going through a row.
  // The full-fridge notice shows that room is checked for the ad route as well as for coins.
  shop->OnBuyItem(ShopItemModel(milk, {}, {}));
  EXPECT_EQ(Notice(), Localized("FullFridge_Title"));
  milk->ItemData->ShopBlueprintRecord = nullptr;
}

class FridgeTest : public FoodShopTest {
 protected:
  // Unlike OpenShop, this doesn't start a level: the test must already be in FtcFeedState. That
  // leaves room to change the food amounts before the grid is built.
  std::shared_ptr<FtcInventoryScreenPresenter> OpenFridge() {
    Resolve<ScreenProvider>()->ShowScreen<FtcInventoryScreenPresenter>().Forget();
    std::shared_ptr<FtcInventoryScreenPresenter> fridge = WaitOpen<FtcInventoryScreenPresenter>();
    Frame(5);
    return fridge;
  }
  static InventoryAdapter& Grid(FtcInventoryScreenPresenter& fridge) { return *fridge.View()->inventoryAdapter.Get(); }
};

TEST_F(FridgeTest, HeldFoodsAreListedBeforeTheShopCellAndChoosingOneFeedsWithIt) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  // Set before the fridge opens, so the grid is built with one food known to be missing.
  Food("food_milk")->Amount = 0;
  std::shared_ptr<FtcInventoryScreenPresenter> fridge = OpenFridge();
  ASSERT_NE(fridge, nullptr);
  InventoryAdapter& grid = Grid(*fridge);
  // Asks the controller for the foods with at least one piece, which is the set the grid should
  // show.
  const int held = static_cast<int>(
      Resolve<StackableItemDataController>()->FindAllStackableItemDataBy("Food", UnlockType::All, UnlockType::All, 1).size());
  // The extra cell is the one leading to the shop, and it comes last. With three foods held, for
  // example, indices 0 to 2 are foods and index 3 is the shop cell. The count is fatal because the
  // loop and the checks below index by it.
  ASSERT_EQ(grid.Models().Count(), held + 1);
  for (int i = 0; i < held; ++i) EXPECT_NE(grid.Models()[i].StackableItemData->Id, "food_milk");
  // The shop cell is recognised by its missing item data, so code that walks the models has to
  // test for null before it reads an id.
  EXPECT_EQ(grid.Models()[held].StackableItemData, nullptr);
  EXPECT_FALSE(grid.GetPresenterAtIndex(held)->IsPulsing());

  // The id is copied before the tap, since choosing a food leaves this screen. Index 0 is a food
  // only while at least one is held.
  const std::string first = grid.Models()[0].StackableItemData->Id;
  Tap(*grid.GetPresenterAtIndex(0)->View()->selectButton);
  EXPECT_NE(WaitOpen<FeedTheCatScreenPresenter>(), nullptr);
  EXPECT_EQ(Resolve<halvane::HalvaneInventoryDataController>()->GetCurrentItemSelected("Food"), first);
}

TEST_F(FridgeTest, AnEmptyFridgeHasOnlyThePulsingShopCellWhichOpensTheShop) {
  ASSERT_TRUE(StartAtLevel(2));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  // Unfiltered, so that foods still locked are emptied too and nothing is left to fill a cell.
  for (const auto& food : Resolve<StackableItemDataController>()->FindAllStackableItemDataBy("Food")) food->Amount = 0;
  std::shared_ptr<FtcInventoryScreenPresenter> fridge = OpenFridge();
  InventoryAdapter& grid = Grid(*fridge);
  ASSERT_EQ(grid.Models().Count(), 1);
  std::shared_ptr<InventoryItemPresenter> cell = grid.GetPresenterAtIndex(0);
  // The pulse depends on the fridge being empty: the same cell stays still in the test above,
  // where foods are held.
  EXPECT_TRUE(cell->IsPulsing());
  EXPECT_FALSE(cell->View()->itemObj->ActiveSelf());
  EXPECT_TRUE(cell->View()->emptyItemObj->ActiveSelf());
  Tap(*cell->View()->selectButton);
  EXPECT_NE(WaitOpen<FtcShopScreenPresenter>(), nullptr);
}

}  // namespace
}  // namespace pellucor::testing
