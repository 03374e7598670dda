// Badge notices: red dots that follow their own condition or the badges of
// the screen they lead to, refreshed for the screen on top.

#include <gtest/gtest.h>

#include "corbelin/screenflow/screen_flow_fixture.h"
#include "halvane/badge/halvane_badge_notify_system.h"
#include "platform/di/di_container.h"

namespace halvane {
namespace {

using corbelin::testing::HomeScreenPresenter;
using corbelin::testing::ShopScreenPresenter;

class BadgeNotifyTest : public corbelin::testing::ScreenFlowTest {
 protected:
  BadgeNotifyTest() {
    badges = std::make_unique<HalvaneBadgeNotifySystem>(
        project.Container().Resolve<corbelin::IScreenManager>(), bus);
    badges->Initialize();
  }
  HalvaneBadgeNotifyView& MakeBadge(const std::string& id) {
    platform::GameObject& object = platform::GameObject::Create(id);
    auto& view = object.AddComponent<HalvaneBadgeNotifyView>();
    platform::GameObject& dot = platform::GameObject::Create(id + " dot");
    dot.SetActive(false);
    view.badge = &dot;
    view.badgeId = id;
    return view;
  }
  static bool Shown(const HalvaneBadgeNotifyView& view) { return view.badge->ActiveSelf(); }

  std::unique_ptr<HalvaneBadgeNotifySystem> badges;
};

TEST_F(BadgeNotifyTest, ABadgeLeadingToAScreenFollowsThatScreensBadges) {
  HalvaneBadgeNotifyView& toShop = MakeBadge("home_shop");
  HalvaneBadgeNotifyView& newItem = MakeBadge("shop_new");
  bool itemIsNew = true;
  HalvaneExtension::RegisterBadge<ShopScreenPresenter>(*badges, toShop, std::type_index(typeid(HomeScreenPresenter)));
  std::shared_ptr<ShopScreenPresenter> shop = Await(manager->GetScreen<ShopScreenPresenter>());
  badges->RegisterBadge(newItem, *shop, [&] { return itemIsNew; });
  ASSERT_EQ(badges->NextScreenTypeOf(toShop), std::type_index(typeid(ShopScreenPresenter)));

  Open<HomeScreenPresenter>();
  EXPECT_TRUE(Shown(toShop));
  Open<ShopScreenPresenter>();
  EXPECT_TRUE(Shown(newItem));
  itemIsNew = false;
  Await(manager->CloseCurrentScreen());
  Settle();
  EXPECT_FALSE(Shown(toShop)) << "the home badge is refreshed when the shop closes back to it";
}

TEST_F(BadgeNotifyTest, IdsStandForAScreensBadgesUntilItRegistersItsViews) {
  HalvaneBadgeNotifyView& toShop = MakeBadge("home_shop");
  bool secondItem = true;
  const std::type_index shop(typeid(ShopScreenPresenter));
  badges->RegisterBadge(shop, [] { return false; }, "item_1");
  badges->RegisterBadge(shop, [&] { return secondItem; }, "item_2");
  std::shared_ptr<HomeScreenPresenter> home = Await(manager->GetScreen<HomeScreenPresenter>());
  HalvaneExtension::RegisterBadge<ShopScreenPresenter>(*badges, toShop, *home);
  EXPECT_TRUE(badges->GetBadgeStatusFromBadgeView(toShop)) << "one id's condition is true";
  secondItem = false;
  EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(toShop));
  secondItem = true;

  // The shop opens and registers its real item badge, whose condition is
  // false: the ids no longer count.
  HalvaneBadgeNotifyView& realItem = MakeBadge("item_2");
  std::shared_ptr<ShopScreenPresenter> shopScreen = Await(manager->GetScreen<ShopScreenPresenter>());
  badges->RegisterBadge(realItem, *shopScreen, [] { return false; });
  EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(toShop));
  EXPECT_FALSE(badges->GetBadgeStatusFromBadgeId("item_2")) << "the view's own id lost its temporary condition";
  EXPECT_FALSE(badges->GetBadgeStatusFromBadgeId("unknown")) << "an id without condition reads as not shown";
}

TEST_F(BadgeNotifyTest, UnforcedRefreshesRunOncePerTopScreen) {
  HalvaneBadgeNotifyView& daily = MakeBadge("daily");
  int asked = 0;
  std::shared_ptr<HomeScreenPresenter> home = Open<HomeScreenPresenter>();
  badges->RegisterBadge(daily, *home, [&] {
    ++asked;
    return true;
  });
  badges->CheckAllBadgeNotifyStatus(false);
  EXPECT_EQ(asked, 0) << "home was refreshed already when it opened";
  badges->CheckAllBadgeNotifyStatus(true);
  badges->CheckAllBadgeNotifyStatus(false);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Shown(daily));
}

TEST_F(BadgeNotifyTest, RegistrationErrorsAndScreensLeadingToEachOther) {
  HalvaneBadgeNotifyView& toShop = MakeBadge("home_shop");
  HalvaneBadgeNotifyView& toHome = MakeBadge("shop_home");
  const std::type_index home(typeid(HomeScreenPresenter));
  const std::type_index shop(typeid(ShopScreenPresenter));
  badges->RegisterBadgeNextScreenType(toShop, home, shop);
  badges->RegisterBadgeNextScreenType(toHome, shop, home);
  EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(toShop)) << "a loop of screens reads as not shown";
  EXPECT_THROW(badges->RegisterBadgeNextScreenType(toShop, home, shop), std::invalid_argument);
  badges->RegisterBadge(shop, [] { return true; }, "gift");
  EXPECT_THROW(badges->RegisterBadge(shop, [] { return true; }, "gift"), std::invalid_argument);
  badges->RegisterBadgeAdapter([] { return true; }, "row_3");
  badges->RegisterBadgeAdapter([] { return false; }, "row_3");
  EXPECT_TRUE(badges->GetBadgeStatusFromBadgeId("row_3")) << "the first list-item condition stays";

  // A badge with no parent screen is on no screen.
  HalvaneBadgeNotifyView& loose = MakeBadge("loose");
  badges->RegisterBadgeNextScreenType(loose, std::nullopt, shop);
  EXPECT_EQ(badges->BadgesOnScreen(home)->size(), 1U);
  HalvaneBadgeNotifyView& row = MakeBadge("row_3");
  badges->RefreshBadgeStatusForAdapter(row);
  EXPECT_TRUE(Shown(row));
}

// Views die with their screen's scene or as recycled list items; the system
// never reaches them after that.
TEST_F(BadgeNotifyTest, DestroyedViewsAreSkippedAndDropped) {
  HalvaneBadgeNotifyView& goneDaily = MakeBadge("daily_old");
  HalvaneBadgeNotifyView& daily = MakeBadge("daily");
  HalvaneBadgeNotifyView& goneToShop = MakeBadge("shop_old");
  HalvaneBadgeNotifyView& toShop = MakeBadge("shop");
  std::shared_ptr<HomeScreenPresenter> home = Await(manager->GetScreen<HomeScreenPresenter>());
  badges->RegisterBadge(goneDaily, *home, [] { return true; });
  badges->RegisterBadge(daily, *home, [] { return false; });
  badges->RegisterBadgeNextScreenType(goneToShop, std::nullopt, typeid(HomeScreenPresenter));
  badges->RegisterBadgeNextScreenType(toShop, std::nullopt, typeid(HomeScreenPresenter));
  platform::DestroyImmediate(goneDaily.GetGameObject());
  platform::DestroyImmediate(goneToShop.GetGameObject());

  toShop.badge->SetActive(true);
  Open<HomeScreenPresenter>();
  EXPECT_FALSE(Shown(daily));
  EXPECT_FALSE(Shown(toShop)) << "refreshed as the first live badge leading to home, whose only live badge is off";
  ASSERT_NE(badges->BadgesOnScreen(typeid(HomeScreenPresenter)), nullptr);
  EXPECT_EQ(badges->BadgesOnScreen(typeid(HomeScreenPresenter))->size(), 1U);
}

}  // namespace
}  // namespace halvane
