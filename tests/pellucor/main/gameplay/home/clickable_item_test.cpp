// The cat's poop in the real main scene: a tap cleans the cat and pays five
// coins once; the poop then hides.

#include <gtest/gtest.h>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/gameplay/home/clickable_item.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/support/ftc_world.h"

namespace pellucor::testing {
namespace {

// Taps the poop at its own screen position and reads the effect from the coin balance, the cat's
// clean flag and the object's active state. The tests wait for the item to be injected before they
// touch it.
class ClickableItemTest : public FtcWorld {
 protected:
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue("Coin"); }
};

TEST_F(ClickableItemTest, TappingThePoopOfADirtyLevelCleansTheCatAndPaysFiveCoinsOnce) {
  // Level 6 starts dirty.
  ASSERT_TRUE(StartAtLevel(6));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  platform::GameObject& poop = Named("Poop");
  ASSERT_TRUE(RunUntil([&] { return poop.GetComponent<DirtyItem>()->IsInjected(); }));
  ASSERT_TRUE(poop.ActiveInHierarchy());
  EXPECT_FALSE(InScene<RunTimeData>()->CatStat().IsClean);
  const int before = Coins();
  const glm::vec2 at = ScreenOf(poop);
  Press(at);
  Lift(at);
  ASSERT_TRUE(RunUntil([&] { return Coins() == before + DirtyItem::CoinToAdd; }));
  EXPECT_FALSE(poop.ActiveSelf());
  // The clean flag gets its own wait, so it may change in a later frame than the coins.
  ASSERT_TRUE(RunUntil([&] { return InScene<RunTimeData>()->CatStat().IsClean; }));
  // Hidden, it pays nothing more.
  poop.GetComponent<DirtyItem>()->Execute();
  // A payment that must not come cannot be waited for, so 120 frames give a late one time to show
  // up.
  Frame(120);
  EXPECT_EQ(Coins(), before + DirtyItem::CoinToAdd);
}

TEST_F(ClickableItemTest, WhileTheClickSystemIsOffATapOnThePoopDoesNothing) {
  ASSERT_TRUE(StartAtLevel(6));
  ASSERT_TRUE(RunUntilFtc("FtcFeedState"));
  platform::GameObject& poop = Named("Poop");
  ASSERT_TRUE(RunUntil([&] { return poop.GetComponent<DirtyItem>()->IsInjected(); }));
  InScene<ClickableItemSystem>()->SetActiveSystem(false);
  const int before = Coins();
  Press(ScreenOf(poop));
  Lift(ScreenOf(poop));
  // The same idle wait: coins and poop are checked after a delayed reaction would have had its
  // chance.
  Frame(120);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(poop.ActiveSelf());
}

}  // namespace
}  // namespace pellucor::testing
