// The template's classic item collection screen in a scene of the template's
// own flow: its list of "Item" rows, the two tabs, the status markers of a
// cell, the free buy and the way home.

#include "halvane/scenes/collection/halvane_collection_screen_presenter.h"

#include <map>

#include <gmock/gmock.h>

#include "corbelin/blueprint/blueprint_errors.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

// Shop rows of other categories sit between the "Item" rows.
const testing::TableTexts kTables = {
    {"HalvaneCategoryItem", "Id,Icon,Title\nItem,icon_item,Items\nHat,icon_hat,Hats\n"},
    {"HalvaneItem",
     "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
     "ball,Ball,,ball,Item,FALSE\nhat_red,Red,,hat_red,Hat,FALSE\nbell,Bell,,bell,Item,FALSE\n"
     "hat_blue,Blue,,hat_blue,Hat,FALSE\nhat_gold,Gold,,hat_gold,Hat,FALSE\nbowl,Bowl,,bowl,Item,FALSE\n"},
    {"HalvaneShop",
     "Id,UnlockType,CurrencyID,Price\nball,SoftCurrency,Coin,100\nhat_red,SoftCurrency,Coin,10\n"
     "bell,Ads,Coin,3\nhat_blue,SoftCurrency,Coin,20\nhat_gold,SoftCurrency,Coin,30\nbowl,SoftCurrency,Coin,250\n"},
};

// The fixture does not open the screen in its constructor, because the tests need different
// tables, records and statuses in place first. Until a test boots and opens, inventory and screen
// are null.
class CollectionScreenTest : public testing::TemplateSceneWorld {
 protected:
  // Opens the screen with every listed item Locked but the given ones.
  void OpenScreen(const std::map<std::string, Status>& statuses = {}) {
    Boot(kTables);
    inventory = Resolve<HalvaneInventoryDataController>();
    // Statuses are written between Boot() and Open(), so the screen finds them when it builds its
    // models. An id absent from the map is set to Locked explicitly and does not depend on the
    // default record.
    for (const char* id : {"ball", "bell", "bowl"}) {
      const auto it = statuses.find(id);
      inventory->UpdateStatusItemData(id, it != statuses.end() ? it->second : Status::Locked);
    }
    screen = Open<HalvaneCollectionScreenPresenter>();
    Frames(30);
  }
  // A failed ASSERT_TRUE leaves this helper only; the calling test goes on.
  static void ClickTab(const platform::ObjectRef<HalvaneOnOffButton>& tab) {
    ASSERT_TRUE(tab);
    Click(platform::ObjectRef<platform::Button>(tab->Button()));
  }
  void SelectItemsTab() {
    ClickTab(screen->View()->ItemsButton);
    Frames(30);
  }
  // Searches the screen's whole list, including items whose cells are not visible, and returns
  // null for an id that is not listed.
  Elements::ItemCollectionItemModelPtr Model(const std::string& id) const {
    for (const auto& model : screen->ItemLists())
      if (model->HalvaneItemInventoryData->Id == id) return model;
    return nullptr;
  }
  // The visible cell showing item `id`.
  Elements::ItemCollectionItemView* Cell(const std::string& id) {
    // A cell is recognised by the name of its sprite. This works because each row of kTables has
    // the same text as Id and ImageAddress; a row where they differ would not be found. Null means
    // that no cell currently shows the item.
    ItemCollectionAdapter* grid = screen->View()->ItemCollectionAdapter.Get();
    for (auto* cell : grid->GetGameObject().GetComponentsInChildren<Elements::ItemCollectionItemView>()) {
      if (cell->ItemImage && cell->ItemImage->GetSprite() && cell->ItemImage->GetSprite()->Name() == id) return cell;
    }
    return nullptr;
  }
  // Asks for activity in the hierarchy, so the grid also counts as hidden when a parent is
  // switched off.
  bool GridShown() const { return screen->View()->ItemCollectionAdapter->GetGameObject().ActiveInHierarchy(); }
  // Returns the names of all active markers. Comparing the result with a one-element list
  // therefore checks both that the right marker shows and that the other two are hidden.
  static std::vector<std::string> ShownMarkers(const Elements::ItemCollectionItemView& cell) {
    std::vector<std::string> shown;
    for (const auto* marker : {&cell.LockedObj, &cell.UnlockedObj, &cell.OwnedObj})
      if (*marker && (*marker)->ActiveSelf()) shown.push_back((*marker)->Name());
    return shown;
  }

  std::shared_ptr<HalvaneInventoryDataController> inventory;
  std::shared_ptr<HalvaneCollectionScreenPresenter> screen;
};

TEST_F(CollectionScreenTest, ListsTheItemRowsByShopPositionAndOpensOnTheEmptyCharacterTab) {
  // Boots by hand instead of using OpenScreen(), which would write a status for bowl and leave no
  // gap between boot and opening in which to erase records.
  Boot(kTables);
  inventory = Resolve<HalvaneInventoryDataController>();
  // Rows added by a content update have no record yet.
  inventory->Record()->IDToItemData.erase("bowl");
  inventory->Record()->IDToItemData.erase("hat_gold");
  screen = Open<HalvaneCollectionScreenPresenter>();
  Frames(30);
  ASSERT_NE(screen, nullptr);
  std::vector<std::pair<std::string, int>> listed;
  for (const auto& model : screen->ItemLists()) {
    listed.emplace_back(model->HalvaneItemInventoryData->Id, model->Index);
    EXPECT_EQ(model->Category, "Item");
  }
  // Index is the row's position in the whole shop table, not in the filtered list. The hats take
  // positions 1, 3 and 4, which leaves 0, 2 and 5 for the listed items.
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"ball", 0}, {"bell", 2}, {"bowl", 5}}));
  std::shared_ptr<HalvaneItemData> bowl;
  ASSERT_TRUE(inventory->TryGetItemData("bowl", bowl));
  EXPECT_EQ(bowl->CurrentStatus, Status::Locked) << "a missing record is made Locked";
  EXPECT_FALSE(inventory->HasItem("hat_gold")) << "rows of other categories get no record";
  EXPECT_FALSE(GridShown()) << "the Character tab shows an empty area";
}

TEST_F(CollectionScreenTest, TabsSwitchTheGridAndTheirLooks) {
  OpenScreen();
  HalvaneCollectionScreenView* view = screen->View();
  SelectItemsTab();
  EXPECT_TRUE(GridShown());
  EXPECT_FALSE(view->CharactersButton->isOn);
  EXPECT_TRUE(view->ItemsButton->isOn);
  ASSERT_NE(Cell("bell"), nullptr);
  // The price label shows the Price column as it stands, here 3 for an item unlocked by ads.
  EXPECT_EQ(Cell("bell")->PriceText->GetText(), "3");

  ClickTab(view->CharactersButton);
  Frames(5);
  EXPECT_FALSE(GridShown());
  EXPECT_TRUE(view->CharactersButton->isOn);
  EXPECT_FALSE(view->ItemsButton->isOn);
  SelectItemsTab();
  EXPECT_TRUE(GridShown()) << "the grid fills again on the second visit";
}

TEST_F(CollectionScreenTest, CellShowsTheMarkerOfItsStatus) {
  // The bowl is left out on purpose, so OpenScreen() gives it the Locked status expected below.
  OpenScreen({{"ball", Status::Owned}, {"bell", Status::Unlocked}});
  SelectItemsTab();
  struct Case {
    const char* id;
    const char* marker;
  };
  // Only the first element names Case. The list's element type is deduced from it, and the other
  // braces convert to that type.
  for (const Case& c : {Case{"ball", "Owned"}, {"bell", "Unlocked"}, {"bowl", "Locked"}}) {
    Elements::ItemCollectionItemView* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr) << c.id;
    EXPECT_EQ(ShownMarkers(*cell), std::vector<std::string>{c.marker}) << c.id;
  }
}

TEST_F(CollectionScreenTest, BuyingMakesTheItemOwnedWithoutPayment) {
  OpenScreen();
  SelectItemsTab();
  const int coins = inventory->GetCurrencyValue("Coin");
  Click(Cell("bowl")->BuyItemButton);
  Frames(5);
  // The bowl is priced at 250, so an unchanged balance shows that buying on this screen takes
  // nothing.
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), coins);
  std::shared_ptr<HalvaneItemData> stored;
  ASSERT_TRUE(inventory->TryGetItemData("bowl", stored));
  EXPECT_EQ(stored->CurrentStatus, Status::Owned);
  // The cell is searched for again after the click, so the check does not depend on the same view
  // still showing the bowl after the refresh.
  EXPECT_EQ(ShownMarkers(*Cell("bowl")), std::vector<std::string>{"Owned"});
  EXPECT_EQ(ShownMarkers(*Cell("ball")), std::vector<std::string>{"Locked"}) << "other cells keep theirs";

  Click(Cell("ball")->SelectButton);  // a refresh only
  Frames(5);
  EXPECT_EQ(Model("ball")->HalvaneItemInventoryData->CurrentStatus, Status::Locked);
}

TEST_F(CollectionScreenTest, HomeReturnsToTheSimpleHome) {
  OpenScreen();
  Click(screen->View()->HomeButton);
  Frames(60);
  EXPECT_NE(Current<HalvaneHomeSimpleScreenPresenter>(), nullptr);
}

TEST_F(CollectionScreenTest, ShopRowWithoutItemRowFailsTheOpening) {
  // Works on a copy, since kTables is shared by the other tests. The added shop row names an id
  // that has no row in HalvaneItem.
  testing::TableTexts tables = kTables;
  tables["HalvaneShop"] += "ghost,SoftCurrency,Coin,5\n";
  Boot(tables);
  // Keeps the task itself, so that the failure can be read from it below.
  platform::Task<std::shared_ptr<HalvaneCollectionScreenPresenter>> opening =
      Resolve<corbelin::IScreenManager>()->OpenScreen<HalvaneCollectionScreenPresenter>();
  // The frame limit turns an opening that never ends into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 120 && !opening.IsDone(); ++i) Frames(1);
  ASSERT_TRUE(opening.IsDone());
  // Result() rethrows the error that ended the opening, so the call is wrapped for the matcher to
  // check both its type and its message.
  EXPECT_THAT([&] { opening.Result(); },
              ::testing::ThrowsMessage<corbelin::blueprint::BlueprintInvalidDataError>(
                  ::testing::HasSubstr("doesn't contain Id ghost")));
}

TEST_F(CollectionScreenTest, InProgressItemFailsItsCellOnly) {
  OpenScreen({{"bell", Status::InProgress}});
  SelectItemsTab();
  const std::vector<std::string> errors = platform::LogConsole::Instance().Unhandled();
  // Needed before the next check, because Each() also accepts an empty list.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors, ::testing::Each(::testing::HasSubstr("status")));
  EXPECT_NE(Cell("ball"), nullptr) << "the other cells bind";
  // The console is a single shared instance. These errors were expected, so they are removed and
  // not left for a later reader of it.
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace halvane
