// The template's item collection screen in a scene of the template's own
// flow: which items it lists, the marks and buttons of a cell, buying with
// coins and with ads, using an item, the add-coin ad and the roulette.

#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"

#include <gmock/gmock.h>

#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

// Two categories and three kinds of unlock: coins, ads and a daily reward, the last to check that
// such an item is left out. Id and ImageAddress are equal in each row, because Cell() finds a cell
// by its sprite's name.
const testing::TableTexts kNewCollectionTables = {
    {"HalvaneCategoryItem", "Id,Icon,Title\nHat,icon_hat,Hats\nShoe,icon_shoe,Shoes\n"},
    {"HalvaneItem",
     "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
     "hat_red,Red,,hat_red,Hat,FALSE\nhat_blue,Blue,,hat_blue,Hat,FALSE\n"
     "hat_gold,Gold,,hat_gold,Hat,FALSE\nshoe_a,Boot,,shoe_a,Shoe,FALSE\n"},
    {"HalvaneShop",
     "Id,UnlockType,CurrencyID,Price\nhat_red,SoftCurrency,Coin,100\nhat_blue,Ads,Coin,3\n"
     "hat_gold,DailyReward,Coin,0\nshoe_a,SoftCurrency,Coin,50\n"},
};

// The constructor boots and opens the screen, so each test starts with its models built and the
// first category shown. Records that a test erases therefore disappear under an open screen, which
// the roulette tests rely on.
class NewCollectionScreenTest : public testing::TemplateSceneWorld {
 protected:
  NewCollectionScreenTest() {
    Boot(kNewCollectionTables);
    inventory = Resolve<HalvaneInventoryDataController>();
    screen = Open<HalvaneNewCollectionScreenPresenter>();
    Frames(30);
  }
  // Returns null for an item the screen left out, which is how the tests check that it is not
  // listed.
  ItemCollectionItemModelPtr Model(const std::string& id) const {
    for (const auto& model : screen->ItemCollectionItemModels())
      if (model->ItemData->Id == id) return model;
    return nullptr;
  }
  // The cell view showing item `id`, among the grid's visible cells.
  ItemCollectionItemView* Cell(const std::string& id) {
    ItemCollectionGridAdapter* grid = screen->View()->itemCollectionGridAdapter.Get();
    for (ItemCollectionItemView* cell : grid->GetGameObject().GetComponentsInChildren<ItemCollectionItemView>()) {
      if (cell->imgIcon && cell->imgIcon->GetSprite() && cell->imgIcon->GetSprite()->Name() == id) return cell;
    }
    return nullptr;
  }
  // Handles references to game objects directly. The template below also matches them but would
  // call GetGameObject() on the object; the non-template overload wins. In both, a null reference
  // counts as not shown.
  static bool Shown(const platform::ObjectRef<platform::GameObject>& object) { return object && object->ActiveSelf(); }
  template <class T>
  static bool Shown(const platform::ObjectRef<T>& component) {
    return component && component->GetGameObject().ActiveSelf();
  }
  // Copies out only the text of each entry, so that the matchers can compare plain strings.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log->lines) lines.push_back(line.text);
    return lines;
  }

  std::shared_ptr<HalvaneInventoryDataController> inventory;
  std::shared_ptr<HalvaneNewCollectionScreenPresenter> screen;
};

TEST_F(NewCollectionScreenTest, ListsTheItemsOpenToThePlayerWithTheFirstUsedAndSelected) {
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->TopButtonItemModels().size(), 2U);
  EXPECT_EQ(screen->TopButtonItemModels()[1]->Title, "Shoes");
  EXPECT_EQ(Model("hat_gold"), nullptr) << "a daily-reward item before that way is open to the player";
  const std::vector<ItemCollectionItemModelPtr> hats = screen->CurrentCategoryModels();
  ASSERT_EQ(hats.size(), 2U);
  for (const auto& hat : hats) {
    // Index 0 is a fallback for display: the last check of this test finds no stored selection for
    // the category.
    EXPECT_EQ(hat->IndexItemUsed, 0);
    EXPECT_EQ(hat->IndexItemSelected, 0);
  }
  ItemCollectionItemView* red = Cell("hat_red");
  ItemCollectionItemView* blue = Cell("hat_blue");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  EXPECT_TRUE(Shown(red->objUsed));
  EXPECT_FALSE(Shown(red->btnUse));
  // Being marked as used does not make the first hat owned. It is still for sale, so its coin
  // button shows beside the used mark.
  EXPECT_TRUE(Shown(red->btnBuyCoin));
  EXPECT_FALSE(Shown(red->btnBuyAds));
  EXPECT_EQ(red->txtPrice->GetText(), "100");
  EXPECT_TRUE(Shown(blue->btnBuyAds));
  EXPECT_TRUE(Shown(blue->objNormal));
  EXPECT_FALSE(Shown(screen->View()->btnUnlockRandom)) << "every listed item has a record";

  // Selecting the second hat highlights it; nothing is stored.
  Click(blue->btnSelect);
  Frames(2);
  EXPECT_TRUE(Shown(blue->objChoose));
  EXPECT_TRUE(Shown(red->objNormal));
  EXPECT_FALSE(inventory->GetCurrentItemSelected("Hat").has_value());
}

TEST_F(NewCollectionScreenTest, CoinPriceIsPaidOnlyWhenTheBalanceCoversIt) {
  // One coin short of the price of 100. The attempt must leave balance and status alone and only
  // log the shortfall.
  inventory->UpdateCurrency(99, "Coin");
  ItemCollectionItemModelPtr red = Model("hat_red");
  screen->OnBuyItem(red);
  EXPECT_EQ(red->ItemData->CurrentStatus, Status::Unlocked);
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 99);
  EXPECT_THAT(LogLines(), ::testing::Contains("Not Enough Coin\nCurrent: 99, Needed: 100"));

  // Exactly the price is enough: 100 - 100 leaves 0. The purchase also stores the hat as the one
  // in use for its category.
  inventory->UpdateCurrency(100, "Coin");
  screen->OnBuyItem(red);
  Frames(2);
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 0);
  EXPECT_EQ(red->ItemData->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
}

TEST_F(NewCollectionScreenTest, AdItemIsOwnedAndUsedAfterItsThirdAd) {
  ItemCollectionItemModelPtr blue = Model("hat_blue");
  // The count starts from the Price column, which for an ad item is the number of ads to watch.
  ASSERT_EQ(blue->ItemData->RemainingAdsProgress, 3);
  // The first two ads only lower the count, 3 to 2 to 1, and the status stays Unlocked. Both are
  // checked straight after the click, with no frame stepped.
  for (int remaining : {2, 1}) {
    Click(Cell("hat_blue")->btnBuyAds);
    EXPECT_EQ(blue->ItemData->RemainingAdsProgress, remaining);
    EXPECT_EQ(blue->ItemData->CurrentStatus, Status::Unlocked);
  }
  Click(Cell("hat_blue")->btnBuyAds);
  Frames(2);
  EXPECT_EQ(blue->ItemData->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_blue");
  // Every model of the category carries the index of the used item, so all of them must move to 1,
  // the place of hat_blue behind hat_red.
  for (const auto& hat : screen->CurrentCategoryModels()) EXPECT_EQ(hat->IndexItemUsed, 1);
  EXPECT_TRUE(Shown(Cell("hat_blue")->objUsed));
  // Each click showed one ad under the same placement name.
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"Collection", "Collection", "Collection"}));
}

TEST_F(NewCollectionScreenTest, AddCoinAdAddsFiveHundredCoins) {
  const int before = inventory->GetCurrencyValue("Coin");
  Click(screen->View()->btnAddMoreCoin);
  // The balance is read only after three seconds, which gives the reward time to be added.
  Seconds(3);
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), before + 500);
  // From here the fake ad is shown without earning its reward. The balance is compared with the
  // same sum as before, so a second 500 would fail.
  ads->earns = false;
  Click(screen->View()->btnAddMoreCoin);
  Seconds(3);
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), before + 500) << "no reward, no coins";
}

TEST_F(NewCollectionScreenTest, RouletteStopsAtItsThirtySecondTickAndGivesInputBack) {
  // Items the player has no record of (rows added by a content update).
  inventory->Record()->IDToItemData.erase("hat_red");
  // With both hats erased there are two candidates, which makes the roulette run its long course.
  // The erasing comes after the opening, so the candidates are taken from the records as they are
  // at the click.
  inventory->Record()->IDToItemData.erase("hat_blue");
  Click(screen->View()->btnUnlockRandom);  // hidden, but the ad runs the roulette
  EXPECT_FALSE(events->Enabled());
  // Ticks are 0.1 s apart and the first comes at once, so tick n falls at (n - 1) * 0.1 s. 3.05 s
  // lies between the 31st at 3.0 and the 32nd at 3.1; the further 0.1 s passes the latter.
  Seconds(3.05);
  EXPECT_FALSE(events->Enabled()) << "the 31st tick at 3.0 s still has time left";
  Seconds(0.1);
  EXPECT_TRUE(events->Enabled()) << "the 32nd tick ends it";
  const std::vector<ItemCollectionItemModelPtr> hats = screen->CurrentCategoryModels();
  // Either hat may win, so the test asks only for a valid index that both models agree on.
  EXPECT_GE(hats[0]->IndexItemSelected, 0);
  EXPECT_EQ(hats[0]->IndexItemSelected, hats[1]->IndexItemSelected) << "both point at the winner";
  EXPECT_EQ(Model("shoe_a")->IndexItemSelected, -1) << "other categories lose their highlight";
}

// One candidate: a short roulette (its fifth tick, 0.4 s), then the winner
// gets one buy step, which owns a coin item without taking its price.
TEST_F(NewCollectionScreenTest, TheRouletteWinnerIsBoughtOwnedAndUsed) {
  inventory->Record()->IDToItemData.erase("hat_red");
  const int coins = inventory->GetCurrencyValue("Coin");
  Click(screen->View()->btnUnlockRandom);
  // Between the fourth tick at 0.3 s and the fifth at 0.4 s, so input must still be blocked; the
  // next step reaches 0.45 s.
  Seconds(0.35);
  EXPECT_FALSE(events->Enabled());
  Seconds(0.1);
  ASSERT_TRUE(events->Enabled());
  ItemCollectionItemModelPtr red = Model("hat_red");
  // A model is highlighted when the selected index equals its own index.
  EXPECT_EQ(red->IndexItemSelected, red->ItemIndex);
  EXPECT_EQ(red->ItemData->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), coins) << "won, not paid for";
  Frames(2);
  EXPECT_TRUE(Shown(Cell("hat_red")->objUsed));
}

TEST_F(NewCollectionScreenTest, RouletteWithoutCandidatesGivesInputBackAtOnce) {
  // No record was erased, so there is nothing to draw from. Input must not stay disabled, because
  // no tick would come to enable it again.
  screen->RandomUnlock();
  EXPECT_TRUE(events->Enabled());
}

TEST_F(NewCollectionScreenTest, TabSelectionShowsThatCategory) {
  const TopButtonItemModelPtr shoes = screen->TopButtonItemModels()[1];
  // The model is passed to its own callback, which stands for a click on the tab.
  shoes->OnSelected(shoes);
  Frames(10);
  EXPECT_EQ(screen->CurrentSelectedCategoryIndex(), 1);
  // Each tab model stores the selected index, so all of them have to be updated, not only the
  // chosen one.
  for (const auto& tab : screen->TopButtonItemModels()) EXPECT_EQ(tab->SelectedIndex, 1);
  ASSERT_EQ(screen->CurrentCategoryModels().size(), 1U);
  EXPECT_NE(Cell("shoe_a"), nullptr);
  EXPECT_EQ(Cell("hat_red"), nullptr);
}

}  // namespace
}  // namespace halvane
