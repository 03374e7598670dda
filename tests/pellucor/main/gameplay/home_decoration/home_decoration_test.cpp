// Home decoration in the real main scene: the upgrade screen offers each
// category's next rung, a purchase swaps the room's object with the upgrade
// effect and the grid then offers the following rung.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/gameplay/home_decoration/home_decoration_controller.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/support/ftc_world.h"

namespace pellucor::testing {
namespace {

class HomeDecorationTest : public FtcWorld {
 protected:
  std::shared_ptr<UpgradeHomeDecorationScreenPresenter> OpenScreen() {
    EXPECT_TRUE(StartAtLevel(3, 24));
    InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(HomeDecorationState)});
    std::shared_ptr<UpgradeHomeDecorationScreenPresenter> screen = WaitOpen<UpgradeHomeDecorationScreenPresenter>();
    Frame(5);
    return screen;
  }
  halvane::HalvaneInventoryDataController& Inventory() { return *Resolve<halvane::HalvaneInventoryDataController>(); }
  DecorationHolderView& Holder(const std::string& category) {
    return *InScene<HomeDecorationController>()->HolderOf(category);
  }
  int IndexOf(UpgradeHomeDecorationScreenPresenter& screen, const std::string& category) {
    for (std::size_t i = 0; i < screen.Models().size(); ++i) {
      if (screen.Models()[i].ItemRecord()->Category == category) return static_cast<int>(i);
    }
    return -1;
  }
  std::shared_ptr<UpgradeDecorationItemPresenter> Cell(UpgradeHomeDecorationScreenPresenter& screen, int index) {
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
  EXPECT_EQ(screen->Models()[bed].ItemData->Id, "bed_castle");

  // At the top of the ladder the cell shows the item without a buy button.
  Inventory().UpdateCurrentSelectedItem("Cat Bed", "bed_castle");
  platform::Task<> top = screen->ReloadAdapter();
  ASSERT_TRUE(RunUntil([&] { return top.IsDone(); }));
  Frame(3);
  EXPECT_EQ(screen->Models()[bed].ItemData->Id, "bed_castle");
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
  EXPECT_EQ(Holder("Window").CurrentItem(), shown);
}

}  // namespace
}  // namespace pellucor::testing
