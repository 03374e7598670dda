// The hub's gift boxes in the real main scene: a tap opens a box once per
// enabling and suggests an item on a suggestion screen, or pays 50 coins
// when there is nothing to suggest.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pellucor/main/gameplay/home/gift_item.h"
#include "pellucor/main/ui/screens/suggestion/decoration_suggestion_screen_presenter.h"
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"
#include "pellucor/support/hub_economy_world.h"

namespace pellucor::testing {
namespace {

class GiftItemTest : public HubEconomyWorld {
 protected:
  bool Opened(const GiftItem& box) const { return box.animator->GetBool(GiftItem::IsOpenHashId); }
  // Opens the box anew and gives the id of the skin its screen offers; the
  // screen is closed again.
  std::string NextSkinSuggestion(SkinGiftItem& box) {
    Reenable(box);
    box.Execute();
    std::shared_ptr<SkinSuggestionScreenPresenter> screen = WaitOpen<SkinSuggestionScreenPresenter>();
    if (!screen) return {};
    const std::string id = screen->Model()->ItemData->Id;
    screen->CloseView();
    RunUntil([this] { return Open<SkinSuggestionScreenPresenter>() == nullptr; });
    return id;
  }
  int Coins() { return Inventory().GetCurrencyValue("Coin"); }
};

TEST_F(GiftItemTest, ATapOpensTheSkinBoxOnceAndOffersTheFirstSkinByPriority) {
  ASSERT_TRUE(StartAtHub());
  ShowGiftBoxes();
  SkinGiftItem& box = Box<SkinGiftItem>();
  ASSERT_TRUE(RunUntil([&] { return box.ClickableItemSystem != nullptr; }));
  EXPECT_FALSE(Opened(box));

  // While the click system is off a tap does nothing.
  InScene<ClickableItemSystem>()->SetActiveSystem(false);
  Press(ScreenOf(box.GetGameObject()));
  Lift(ScreenOf(box.GetGameObject()));
  EXPECT_FALSE(box.IsExecute);
  InScene<ClickableItemSystem>()->SetActiveSystem(true);

  Press(ScreenOf(box.GetGameObject()));
  Lift(ScreenOf(box.GetGameObject()));
  std::shared_ptr<SkinSuggestionScreenPresenter> screen = WaitOpen<SkinSuggestionScreenPresenter>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Model()->ItemData->Id, "skin_tabby");
  EXPECT_TRUE(box.IsExecute);
  EXPECT_TRUE(Opened(box));

  // An opened box ignores taps until it is enabled again, which closes it.
  box.Execute();
  Frame(5);
  EXPECT_EQ(box.ListItemShow().size(), 1U);
  Reenable(box);
  EXPECT_FALSE(box.IsExecute);
  EXPECT_FALSE(Opened(box));
}

TEST_F(GiftItemTest, TheSkinBoxOffersEachSkinOnceByPriorityThenOneOfThemAgainButNeverOneGotSince) {
  ASSERT_TRUE(StartAtHub());
  ShowGiftBoxes();
  SkinGiftItem& box = Box<SkinGiftItem>();
  ASSERT_TRUE(RunUntil([&] { return box.ClickableItemSystem != nullptr; }));
  std::vector<std::string> offered;
  for (int i = 0; i < 5; ++i) offered.push_back(NextSkinSuggestion(box));
  EXPECT_EQ(offered, (std::vector<std::string>{"skin_tabby", "skin_calico", "skin_siamese", "skin_black", "skin_snow"}));

  // The player gets the tabby meanwhile: the repeats come from the others.
  Inventory().SetOwnedItemData(Inventory().GetItemData("skin_tabby", halvane::Status::Locked));
  std::set<std::string> repeats;
  for (int i = 0; i < 12; ++i) repeats.insert(NextSkinSuggestion(box));
  EXPECT_FALSE(repeats.contains("skin_tabby"));
  EXPECT_FALSE(repeats.contains(""));
  EXPECT_GE(repeats.size(), 2U);
  EXPECT_EQ(box.ListItemShow().size(), 5U);
}

TEST_F(GiftItemTest, WithEverySkinOwnedTheSkinBoxPaysFiftyCoins) {
  ASSERT_TRUE(StartAtHub());
  for (const auto& skin : Inventory().GetAllItems(std::string("Cat Skin"))) Inventory().SetOwnedItemData(skin);
  ShowGiftBoxes();
  SkinGiftItem& box = Box<SkinGiftItem>();
  ASSERT_TRUE(RunUntil([&] { return box.ClickableItemSystem != nullptr; }));
  const int before = Coins();
  box.Execute();
  ASSERT_TRUE(RunUntil([&] { return Coins() == before + SkinGiftItem::CoinToAdd; }));
  Frame(30);
  EXPECT_EQ(Open<SkinSuggestionScreenPresenter>(), nullptr);
  EXPECT_TRUE(box.ListItemShow().empty());
}

TEST_F(GiftItemTest, TheDecorationBoxOffersACategorysNextRungOrTheChosenItemAtTheTop) {
  ASSERT_TRUE(StartAtHub());
  ShowGiftBoxes();
  DecorationGiftItem& box = Box<DecorationGiftItem>();
  ASSERT_TRUE(RunUntil([&] { return box.ClickableItemSystem != nullptr; }));
  // The default items are chosen: each category offers its rung 2.
  EXPECT_EQ(box.GetMinLevelItem("Cat Bed")->Id, "bed_cushion");
  const std::set<std::string> rungTwo{"bed_cushion", "post_tower", "window_flowers", "toy_mouse"};
  box.Execute();
  std::shared_ptr<DecorationSuggestionScreenPresenter> screen = WaitOpen<DecorationSuggestionScreenPresenter>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(rungTwo.contains(screen->Model()->ItemData->Id)) << screen->Model()->ItemData->Id;

  // At the top of its ladder a category offers its chosen item again.
  Inventory().UpdateCurrentSelectedItem("Cat Bed", "bed_castle");
  const halvane::HalvaneInventoryDataController::ItemPtr top = box.GetMinLevelItem("Cat Bed");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Id, "bed_castle");
}

TEST_F(GiftItemTest, TheDecorationBoxPaysFiftyCoinsOnlyWhenNoCategoryOffersAnything) {
  // One category with no item at all.
  WriteTable("UpgradeDecorationCategory", "Id,Icon\nEmpty Shelf,icon_decor_toy_box\n");
  ASSERT_TRUE(StartAtHub());
  ShowGiftBoxes();
  DecorationGiftItem& box = Box<DecorationGiftItem>();
  ASSERT_TRUE(RunUntil([&] { return box.ClickableItemSystem != nullptr; }));
  EXPECT_EQ(box.GetMinLevelItem("Empty Shelf"), nullptr);
  const int before = Coins();
  box.Execute();
  ASSERT_TRUE(RunUntil([&] { return Coins() == before + DecorationGiftItem::CoinToAdd; }));
  Frame(30);
  EXPECT_EQ(Open<DecorationSuggestionScreenPresenter>(), nullptr);
}

}  // namespace
}  // namespace pellucor::testing
