// Home decoration in the real main scene: the upgrade screen offers each
// category's next rung, a purchase swaps the room's object with the upgrade
// effect and the grid then offers the following rung.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/gameplay/home_decoration/home_decoration_controller.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/support/ftc_world.h"
#include "pellucor/support/scripted_ads.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"

namespace pellucor::testing {
namespace {

// Drives the room upgrade from opening the screen to leaving it. OpenScreen starts a level, fires
// the state change and waits for the screen; purchases are then made by tapping a cell's button.
// One purchase has to show in the inventory, in the room's holder and in the model the grid offers
// next, so these are read separately. Models and cells share an index, which IndexOf finds by
// category. The ad fixture edits the shop table and replaces the ad service in its constructor,
// before the scene starts.
class HomeDecorationTest : public FtcWorld {
 protected:
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> OpenScreen() {
    // EXPECT is used because the function returns a value, and GoogleTest's ASSERT macros work
    // only in functions returning void. Callers check the returned pointer themselves.
    EXPECT_TRUE(StartAtLevel(3, 24));
    InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(HomeDecorationState)});
    std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = WaitOpen<UpgradeHomeDecorationScreenPresenter>();
    Frame(5);
    return screen;
  }
  halvane::HalvaneInventoryDataController& Inventory() { return *Resolve<halvane::HalvaneInventoryDataController>(); }
  DecorationHolderView& Holder(const std::string& category) {
    // The result of HolderOf is dereferenced unchecked, so the category must be one the room has a
    // holder for.
    return *InScene<HomeDecorationController>()->HolderOf(category);
  }
  // Gives the position of the category's offer in the grid, or -1 when no model belongs to it.
  // Tests look it up by category so as not to depend on the grid's order.
  int IndexOf(UpgradeHomeDecorationScreenPresenter& screen, const std::string& category) {
    for (std::size_t i = 0; i < screen.Models().size(); ++i) {
      if (screen.Models()[i].ItemRecord()->Category == category) return static_cast<int>(i);
    }
    return -1;
  }
  std::shared_ptr<UpgradeDecorationItemPresenter> Cell(UpgradeHomeDecorationScreenPresenter& screen, int index) {
    // The grid's presenters are indexed like Models, so an index from IndexOf serves both.
    return screen.View()->UpgradeItemGridAdapter()->GetPresenterAtIndex(index);
  }
};

TEST_F(HomeDecorationTest, TheRoomShowsTheChosenItemsAndEachCategoryOffersItsNextRung) {
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  // The default items are chosen: the room shows them, the grid their rung 2.
  EXPECT_EQ(Holder("Cat Bed").ItemId(), "bed_basket");
  ASSERT_NE(Holder("Cat Bed").CurrentItem(), nullptr);
  const int bed = IndexOf(*screen, "Cat Bed");
  ASSERT_GE(bed, 0);
  EXPECT_EQ(screen->Models()[bed].ItemData->Id, "bed_cushion");
  EXPECT_EQ(Cell(*screen, bed)->View()->levelText->GetText(), "Level 2");
}

TEST_F(HomeDecorationTest, BuyingARungWithExactlyItsPriceSwapsTheRoomObjectAndOffersTheNextOne) {
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = OpenScreen();
  const int bed = IndexOf(*screen, "Cat Bed");
  const int price = screen->Models()[bed].ShopRecord()->Price;
  // The balance now equals the price exactly, the smallest amount that may buy. The purchase must
  // bring it to 0, so a check that demanded more than the price would fail here.
  Inventory().UpdateCurrency(price, "Coin");
  // Rebuilt so that the marker sees the coins; the rebuilt cells still buy.
  platform::Task<> reload = screen->ReloadAdapter();
  ASSERT_TRUE(RunUntil([&] { return reload.IsDone(); }));
  Frame(3);
  EXPECT_TRUE(Cell(*screen, bed)->IsNotifying());
  Tap(*Cell(*screen, bed)->View()->btnBuyCoin);
  Frame(5);
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), 0);
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Bed"), "bed_cushion");
  EXPECT_EQ(Holder("Cat Bed").ItemId(), "bed_cushion");
  // The cell at the same index has moved on by itself: with bed_cushion bought, it offers
  // bed_castle without the test asking for a reload.
  EXPECT_EQ(screen->Models()[bed].ItemData->Id, "bed_castle");

  // At the top of the ladder the cell shows the item without a buy button.
  Inventory().UpdateCurrentSelectedItem("Cat Bed", "bed_castle");
  platform::Task<> top = screen->ReloadAdapter();
  ASSERT_TRUE(RunUntil([&] { return top.IsDone(); }));
  Frame(3);
  EXPECT_EQ(screen->Models()[bed].ItemData->Id, "bed_castle");
  // An empty callback marks an item that cannot be bought, and the hidden button below is its
  // visible side.
  EXPECT_FALSE(static_cast<bool>(screen->Models()[bed].OnBuyItem));
  EXPECT_FALSE(Cell(*screen, bed)->View()->btnBuyCoin->GetGameObject().ActiveSelf());
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(HomeDecorationTest, TheSameItemAgainNeitherReloadsNorPlaysTheEffect) {
  ASSERT_NE(OpenScreen(), nullptr);
  platform::GameObject* shown = Holder("Window").CurrentItem();
  ASSERT_NE(shown, nullptr);
  InScene<platform::SignalBus>()->Fire(ShowDecorationItemSignal{"Window", Holder("Window").ItemId()});
  Frame(3);
  // Object identity is compared, not the item id, because a reload of the same item would keep the
  // id but put a new object in the room.
  EXPECT_EQ(Holder("Window").CurrentItem(), shown);
}

// [SECTION] Buying with an ad, the buy area of each kind of rung, leaving

// The shipped ladders, with the window's second rung sold for an ad and the
// toy's for coins or an ad (combined flags).
class DecorationAdsTest : public HomeDecorationTest {
 protected:
  DecorationAdsTest() {
    std::ifstream shipped(resources.Path() / "BlueprintData/HalvaneShop.csv");
    std::stringstream table;
    table << shipped.rdbuf();
    std::string csv = table.str();
    // Changes the first match in the table text. The ASSERT is allowed because the lambda returns
    // void, which a constructor cannot offer; when it fails it leaves the lambda, not the
    // constructor.
    const auto replace = [&csv](const std::string& from, const std::string& to) {
      const std::size_t at = csv.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      csv.replace(at, from.size(), to);
    };
    replace("window_flowers,SoftCurrency,Coin,150", "window_flowers,Ads,Coin,1");
    // The combined flags contain a comma, so the field is quoted to stay a single CSV column.
    replace("toy_mouse,SoftCurrency,Coin,150", "toy_mouse,\"SoftCurrency, Ads\",Coin,150");
    WriteTable("HalvaneShop", csv);
    arrangeProject = [this](platform::DiContainer& c) {
      // This shared_ptr shares ownership with decorAds and points at the same object, so what a
      // test sets on decorAds is what the game's ad service answers.
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(decorAds, decorAds.get()));
    };
  }
  // Member initializers run before the constructor body, so the object exists by the time the hook
  // above is stored, although it is declared further down.
  std::shared_ptr<testing::ScriptedAds> decorAds = std::make_shared<testing::ScriptedAds>();
};

TEST_F(DecorationAdsTest, EachRungOffersTheButtonOfItsUnlockTypeAndTheMarkerWhenItCanBeBoughtNow) {
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  const struct {
    const char* category;
    bool coin, ads, notifying;
  } cases[] = {
      {"Cat Bed", true, false, false},  // coins, not enough of them
      {"Window", false, true, true},    // an ad: always buyable now
      {"Toy Box", false, false, false}, // combined flags: neither
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const int index = IndexOf(*screen, c.category);
    ASSERT_GE(index, 0);
    UpgradeDecorationItemView& cell = *Cell(*screen, index)->View();
    EXPECT_EQ(cell.btnBuyCoin->GetGameObject().ActiveSelf(), c.coin);
    EXPECT_EQ(cell.btnBuyAds->GetGameObject().ActiveSelf(), c.ads);
    EXPECT_EQ(Cell(*screen, index)->IsNotifying(), c.notifying);
  }
}

TEST_F(DecorationAdsTest, AnAdBuysTheRungAndWithoutOneTheNoticeShows) {
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  const int window = IndexOf(*screen, "Window");
  // With no ad ready the tap must end in the notice, and the chosen window stays window_plain.
  decorAds->rewardedReady = false;
  Tap(*Cell(*screen, window)->View()->btnBuyAds);
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Oops!");
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Window"), "window_plain");
  notice->View()->btnCancel->OnPointerClick({});
  // Cancelling returns to the same presenter, not a new one, so screen and the window index can
  // still be used.
  ASSERT_EQ(WaitOpen<UpgradeHomeDecorationScreenPresenter>(), screen);

  decorAds->rewardedReady = true;
  const int coins = Inventory().GetCurrencyValue("Coin");
  Tap(*Cell(*screen, window)->View()->btnBuyAds);
  ASSERT_TRUE(RunUntil([&] { return Holder("Window").ItemId() == "window_flowers"; }));
  // The list holds one entry for the whole test, which also shows that the refused first tap
  // played no ad.
  EXPECT_EQ(decorAds->shown, std::vector<std::string>{"Upgrade_Decoration"});
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Window"), "window_flowers");
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), coins) << "the ad paid";
  EXPECT_EQ(screen->Models()[window].ItemData->Id, "window_garden");
}

// Home asks first: the notice's other button keeps the player on the
// screen, OK goes to the hub.
TEST_F(DecorationAdsTest, LeavingTheScreenAsksForAConfirmation) {
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  Frame(60);
  Tap(*screen->View()->HomeButton());
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  Frame(60);
  notice->View()->btnCancel->OnPointerClick({});
  EXPECT_EQ(WaitOpen<UpgradeHomeDecorationScreenPresenter>(), screen);

  Tap(*screen->View()->HomeButton());
  notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  Frame(60);
  notice->View()->btnOk->OnPointerClick({});
  ASSERT_TRUE(RunUntil([&] {
    // The null check lets the wait go on while there is no current state, and the type is read
    // only once one exists.
    const std::shared_ptr<halvane::IState> state = InScene<GameStateMachine>()->CurrentState();
    return state && halvane::StateTypeOf(*state) == halvane::StateTypeOf<HomeState>();
  }));
  EXPECT_EQ(screen->ScreenStatus(), corbelin::ScreenStatus::Closed);
}

}  // namespace
}  // namespace pellucor::testing
