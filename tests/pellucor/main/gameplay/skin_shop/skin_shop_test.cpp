// The skin shop in the real main scene: paging previews each skin on the
// shop's cat, buying selects the skin and announces it, and the hub's cat
// wears the selected skin at the size of its age.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/skin_shop/cat_skin_manager.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_view.h"
#include "pellucor/main/game_state/states/skin_shop_state.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/popups/unlock_item_popup_presenter.h"
#include "pellucor/support/ftc_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {
namespace {

class SkinShopTest : public FtcWorld {
 protected:
  std::shared_ptr<SkinShopScreenPresenter> OpenShop() {
    EXPECT_TRUE(StartAtLevel(3, 24));
    auto bus = InScene<platform::SignalBus>();
    previews = bus->Subscribe<ShowSkinSignal>([this](const ShowSkinSignal& s) { shown.push_back(s.AddressableId); });
    bus->Fire(ChangeGameStateSignal{typeid(SkinShopState)});
    std::shared_ptr<SkinShopScreenPresenter> shop = WaitOpen<SkinShopScreenPresenter>();
    Frame(5);
    return shop;
  }
  halvane::HalvaneInventoryDataController& Inventory() { return *Resolve<halvane::HalvaneInventoryDataController>(); }
  std::string ShopCatTexture() {
    const platform::Renderer* renderer = engine.scenes.FindFirstObjectOfType<SkinShopView>(true)->MeshRenderer();
    const auto& texture = renderer->SharedMaterial()->MainTexture();
    return texture ? texture->Name() : std::string();
  }
  int IndexOf(const SkinShopScreenPresenter& shop, const std::string& id) {
    for (std::size_t i = 0; i < shop.Models().size(); ++i) {
      if (shop.Models()[i].ItemData->Id == id) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<std::string> shown;
  platform::SignalSubscription previews;
};

TEST_F(SkinShopTest, TheShopOpensOnTheSkinInUseAndEveryPagePreviewsItsSkin) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_GE(shop->Models().size(), 2U);
  // Owned skins first: the default skin, in use.
  EXPECT_EQ(shop->Models()[0].ItemData->Id, "skin_default");
  EXPECT_EQ(shop->CurrentItemIndex(), 0);
  EXPECT_EQ(shown, std::vector<std::string>{"skin_default"});
  SkinShopScreenView& view = *shop->View();
  ShopBuyButtonView& buy = *view.shopBuyButtonView.Get();
  EXPECT_FALSE(view.prevButton->Interactable());
  EXPECT_TRUE(view.nextButton->Interactable());
  EXPECT_TRUE(buy.selectButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(buy.selectedObj->ActiveSelf());
  EXPECT_FALSE(buy.buyButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(buy.priceText->GetGameObject().ActiveSelf());

  Tap(*view.nextButton);
  Frame(3);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[1], shop->Models()[1].ItemRecord()->ImageAddress);
  EXPECT_EQ(ShopCatTexture(), shown[1]);
  EXPECT_TRUE(view.prevButton->Interactable());
}

// The upgrade effect (and its sound) greet a preview on the shop's cat, not
// a skin shown while the shop is closed (a suggestion or a daily reward).
TEST_F(SkinShopTest, OnlyPreviewsInTheShopComeWithTheUpgradeEffect) {
  const auto upgradeEffects = [this] {
    int effects = 0;
    for (platform::Transform* t : engine.scenes.FindObjectsOfType<platform::Transform>()) {
      if (t->GetGameObject().Name().rfind("LevelupCylinderYellow", 0) == 0) ++effects;
    }
    return effects;
  };
  ASSERT_TRUE(StartAtLevel(3, 24));
  Frame(5);
  ASSERT_FALSE(engine.scenes.FindFirstObjectOfType<SkinShopView>(true)->GetGameObject().ActiveInHierarchy());
  InScene<platform::SignalBus>()->Fire(ShowSkinSignal{"skin_default"});
  Frame(3);
  EXPECT_EQ(upgradeEffects(), 0) << "outside the shop";

  InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(SkinShopState)});
  ASSERT_NE(WaitOpen<SkinShopScreenPresenter>(), nullptr);
  Frame(3);
  EXPECT_GE(upgradeEffects(), 1) << "the shop's first preview";
}

TEST_F(SkinShopTest, BuyingWithExactlyThePriceSelectsTheSkinAndAnnouncesItsPortrait) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  const int tabby = IndexOf(*shop, "skin_tabby");
  ASSERT_GE(tabby, 0);
  const ShopBuyButtonModel& model = shop->Models()[tabby];
  const int price = model.ShopRecord()->Price;
  Inventory().UpdateCurrency(price, "Coin");
  platform::Task<> paged = shop->ShowItemById("skin_tabby");
  ASSERT_TRUE(RunUntil([&] { return paged.IsDone(); }));
  ShopBuyButtonView& buy = *shop->View()->shopBuyButtonView.Get();
  EXPECT_TRUE(buy.buyButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(buy.priceText->GetText(), std::to_string(price));
  Tap(*buy.buyButton);
  Frame(5);
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), 0);
  EXPECT_EQ(model.ItemData->CurrentStatus, halvane::Status::Owned);
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_tabby");
  EXPECT_TRUE(buy.selectedObj->ActiveSelf());
  EXPECT_TRUE(buy.selectButton->GetGameObject().ActiveSelf());
  std::shared_ptr<UnlockItemPopupPresenter> unlocked = WaitOpen<UnlockItemPopupPresenter>();
  ASSERT_NE(unlocked, nullptr);
  EXPECT_EQ(unlocked->Model()->ItemAddressableId, "portrait_skin_tabby");
}

TEST_F(SkinShopTest, ASkinShortOfCoinsIsRefusedWithANoticeAndNothingIsPaid) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  const int tabby = IndexOf(*shop, "skin_tabby");
  Inventory().UpdateCurrency(shop->Models()[tabby].ShopRecord()->Price - 1, "Coin");
  shop->OnClickBuy(shop->Models()[tabby]);
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(shop->Models()[tabby].ItemData->CurrentStatus, halvane::Status::Unlocked);
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), shop->Models()[tabby].ShopRecord()->Price - 1);
  bool logged = false;
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    logged = logged || entry.text.find("Not Enough Coin\nCurrent: 199, Needed: 200") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

TEST_F(SkinShopTest, TheHubsCatWearsTheSelectedSkinAtItsAgesSize) {
  ASSERT_TRUE(StartAtLevel(3, 24));
  Frame(5);
  // One cat at the hub: the animated one wears the skin.
  const auto dressed = engine.scenes.FindObjectsOfType<CatSkinManager>();
  ASSERT_EQ(dressed.size(), 1u);
  platform::GameObject& cat = dressed.front()->GetGameObject();
  EXPECT_EQ(cat.GetComponent<FtcCatView>(), InScene<FtcCatView>().get());
  EXPECT_NE(cat.GetComponent<platform::Animator>(), nullptr);
  EXPECT_TRUE(cat.ActiveInHierarchy());
  EXPECT_EQ(engine.scenes.FindObjectsOfType<CatView>().size(), 1u);
  EXPECT_THROW(Named("HomeCat"), std::runtime_error);
  const CatSkinManager& skin = *cat.GetComponent<CatSkinManager>();
  EXPECT_TRUE(skin.IsInjected());
  EXPECT_TRUE(skin.IsFollowingPreviews());
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_default");
  EXPECT_FLOAT_EQ(cat.GetTransform().LocalScale().x, InScene<CatScaleHelper>()->GetScaleFactor());

  // A preview reaches the enabled cat; disabled, it ignores previews and
  // comes back in the selected skin.
  InScene<platform::SignalBus>()->Fire(ShowSkinSignal{"skin_black"});
  Frame(3);
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_black");
  cat.SetActive(false);
  Frame();
  InScene<platform::SignalBus>()->Fire(ShowSkinSignal{"skin_tabby"});
  Frame(3);
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_black");
  cat.SetActive(true);
  Frame(3);
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_default");
}

}  // namespace
}  // namespace pellucor::testing
