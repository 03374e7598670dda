// The skin shop in the real main scene: paging previews each skin on the
// shop's cat, buying selects the skin and announces it, and the hub's cat
// wears the selected skin at the size of its age.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
#include "pellucor/support/scripted_ads.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "platform/di/type_name.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {
namespace {

// Follows a skin from preview to purchase to the cat that wears it. OpenShop records the skins
// announced by ShowSkinSignal, and the shop's renderer tells which texture really arrived on the
// cat. Purchases are read from the coin balance, the item's status and the skin selected in the
// inventory, next to the state of the shop's buttons. The ad fixture adds a scripted ad service,
// set up before the scene starts. The last test leaves the shop aside and looks at the hub's cat.
class SkinShopTest : public FtcWorld {
 protected:
  std::shared_ptr<SkinShopScreenPresenter> OpenShop() {
    EXPECT_TRUE(StartAtLevel(3, 24));
    auto bus = InScene<platform::SignalBus>();
    // Subscribed before the state change is fired, as the shop previews a skin while opening and a
    // later subscription would miss it.
    previews = bus->Subscribe<ShowSkinSignal>([this](const ShowSkinSignal& s) { shown.push_back(s.AddressableId); });
    bus->Fire(ChangeGameStateSignal{typeid(SkinShopState)});
    std::shared_ptr<SkinShopScreenPresenter> shop = WaitOpen<SkinShopScreenPresenter>();
    Frame(5);
    return shop;
  }
  halvane::HalvaneInventoryDataController& Inventory() { return *Resolve<halvane::HalvaneInventoryDataController>(); }
  std::string ShopCatTexture() {
    // The argument true makes the search include inactive objects, so the view is found even while
    // the shop is closed.
    const platform::Renderer* renderer = engine.scenes.FindFirstObjectOfType<SkinShopView>(true)->MeshRenderer();
    const auto& texture = renderer->SharedMaterial()->MainTexture();
    // A material without a texture gives an empty name instead of a null dereference.
    return texture ? texture->Name() : std::string();
  }
  // Searches by item id because the shop sorts its pages, so a skin has no fixed place; -1 means
  // it is not for show.
  int IndexOf(const SkinShopScreenPresenter& shop, const std::string& id) {
    for (std::size_t i = 0; i < shop.Models().size(); ++i) {
      if (shop.Models()[i].ItemData->Id == id) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<std::string> shown;
  // Members are destroyed in reverse order, so the subscription goes before the list its callback
  // writes to.
  platform::SignalSubscription previews;
};

TEST_F(SkinShopTest, TheShopOpensOnTheSkinInUseAndEveryPagePreviewsItsSkin) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_GE(shop->Models().size(), 2U);
  // Owned skins first: the default skin, in use.
  EXPECT_EQ(shop->Models()[0].ItemData->Id, "skin_default");
  EXPECT_EQ(shop->CurrentItemIndex(), 0);
  // Exactly one preview on opening: a second signal for the same skin would make the list longer.
  EXPECT_EQ(shown, std::vector<std::string>{"skin_default"});
  SkinShopScreenView& view = *shop->View();
  ShopBuyButtonView& buy = *view.shopBuyButtonView.Get();
  // On page 0 there is nothing to go back to, so the previous button is off until the first step
  // forward.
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
  // The signal alone would show that a preview was asked for; the texture name shows that it
  // reached the shop's cat.
  EXPECT_EQ(ShopCatTexture(), shown[1]);
  EXPECT_TRUE(view.prevButton->Interactable());
}

// The upgrade effect (and its sound) greet a preview on the shop's cat, not
// a skin shown while the shop is closed (a suggestion or a daily reward).
TEST_F(SkinShopTest, OnlyPreviewsInTheShopComeWithTheUpgradeEffect) {
  const auto upgradeEffects = [this] {
    int effects = 0;
    for (platform::Transform* t : engine.scenes.FindObjectsOfType<platform::Transform>()) {
      // rfind with start position 0 tests for a prefix, so effect objects count even when their
      // name carries a suffix.
      if (t->GetGameObject().Name().rfind("LevelupCylinderYellow", 0) == 0) ++effects;
    }
    return effects;
  };
  ASSERT_TRUE(StartAtLevel(3, 24));
  Frame(5);
  // The first half of the test depends on the shop being closed, so this is checked before the
  // signal is fired.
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
  // Taken from the model list once, so price, status and purchase all concern the same item.
  const ShopBuyButtonModel& model = shop->Models()[tabby];
  const int price = model.ShopRecord()->Price;
  Inventory().UpdateCurrency(price, "Coin");
  platform::Task<> paged = shop->ShowItemById("skin_tabby");
  // Paging is a task, and the buy area belongs to the shown skin. Tapping before it is done could
  // act on the page shown before.
  ASSERT_TRUE(RunUntil([&] { return paged.IsDone(); }));
  ShopBuyButtonView& buy = *shop->View()->shopBuyButtonView.Get();
  EXPECT_TRUE(buy.buyButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(buy.priceText->GetText(), std::to_string(price));
  Tap(*buy.buyButton);
  Frame(5);
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), 0);
  EXPECT_EQ(model.ItemData->CurrentStatus, halvane::Status::Owned);
  // Buying also selects: the new skin replaces the default one without a tap on the select button.
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_tabby");
  EXPECT_TRUE(buy.selectedObj->ActiveSelf());
  EXPECT_TRUE(buy.selectButton->GetGameObject().ActiveSelf());
  std::shared_ptr<UnlockItemPopupPresenter> unlocked = WaitOpen<UnlockItemPopupPresenter>();
  ASSERT_NE(unlocked, nullptr);
  // The popup gets the address of the portrait, which differs from the id of the skin itself.
  EXPECT_EQ(unlocked->Model()->ItemAddressableId, "portrait_skin_tabby");
}

TEST_F(SkinShopTest, ASkinShortOfCoinsIsRefusedWithANoticeAndNothingIsPaid) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  const int tabby = IndexOf(*shop, "skin_tabby");
  Inventory().UpdateCurrency(shop->Models()[tabby].ShopRecord()->Price - 1, "Coin");
  // Calls the handler with the tabby's model directly, so the refusal is tested without paging to
  // the skin first.
  shop->OnClickBuy(shop->Models()[tabby]);
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(shop->Models()[tabby].ItemData->CurrentStatus, halvane::Status::Unlocked);
  // The balance is still one coin short of the price, so a refused purchase takes nothing.
  EXPECT_EQ(Inventory().GetCurrencyValue("Coin"), shop->Models()[tabby].ShopRecord()->Price - 1);
  bool logged = false;
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    // The numbers follow from the setup: the price is 200 and the balance was set one below it,
    // which gives 199.
    logged = logged || entry.text.find("Not Enough Coin\nCurrent: 199, Needed: 200") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

class SkinShopAdsTest : public SkinShopTest {
 protected:
  // Only stores the hook that binds the scripted service; it has to be in place before a test
  // starts the world.
  SkinShopAdsTest() {
    arrangeProject = [this](platform::DiContainer& c) {
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(shopAds, shopAds.get()));
    };
  }
  // Pages to a skin and waits for the page to be ready. A failed ASSERT leaves this helper alone,
  // and the calling test runs on with the failure recorded.
  void ShowSkin(SkinShopScreenPresenter& shop, const std::string& id) {
    platform::Task<> paged = shop.ShowItemById(id);
    ASSERT_TRUE(RunUntil([&] { return paged.IsDone(); }));
  }
  std::string GameState() {
    const std::shared_ptr<halvane::IState> state = InScene<GameStateMachine>()->CurrentState();
    if (!state) return "none";
    // Naming the object through a reference gives typeid a plain polymorphic operand, so it yields
    // the state's real class and not the interface.
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  std::shared_ptr<testing::ScriptedAds> shopAds = std::make_shared<testing::ScriptedAds>();
};

// What the buy area offers for each kind of skin of the shipped table.
TEST_F(SkinShopAdsTest, TheBuyAreaOffersWhatEachSkinsStateAndUnlockTypeAllow) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // An InProgress skin offers nothing either.
  shop->Models()[IndexOf(*shop, "skin_siamese")].ItemData->CurrentStatus = halvane::Status::InProgress;
  // Each row gives the expected visibility of the select button, the mark for the skin in use, the
  // buy button and the ad button. The price text follows the buy column, and its wording is
  // compared only where that is true.
  const struct {
    const char* skin;
    bool select, selected, buy, ads;
    const char* price;
  } cases[] = {
      {"skin_default", true, true, false, false, ""},   // owned, in use
      {"skin_tabby", false, false, true, false, "200"}, // coins
      {"skin_black", false, false, false, true, ""},    // an ad
      {"skin_calico", false, false, false, false, ""},  // coins or ads: neither type exactly
      {"skin_snow", false, false, false, false, ""},    // progression
      {"skin_siamese", false, false, false, false, ""}, // in progress
  };
  ShopBuyButtonView& buy = *shop->View()->shopBuyButtonView.Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skin);
    // One buy area serves all pages, so showing the skins in turn also checks that nothing from
    // the previous row stays visible.
    ShowSkin(*shop, c.skin);
    EXPECT_EQ(buy.selectButton->GetGameObject().ActiveSelf(), c.select);
    EXPECT_EQ(buy.selectedObj->ActiveSelf(), c.selected);
    EXPECT_EQ(buy.buyButton->GetGameObject().ActiveSelf(), c.buy);
    EXPECT_EQ(buy.priceText->GetGameObject().ActiveSelf(), c.buy);
    EXPECT_EQ(buy.adsButton->GetGameObject().ActiveSelf(), c.ads);
    EXPECT_FALSE(buy.dailyRewardObj->ActiveSelf());
    if (c.buy) {
      EXPECT_EQ(buy.priceText->GetText(), c.price);
    }
  }
}

// One earned ad buys an ad skin; with no ad ready the shop says so and the
// skin stays for sale.
TEST_F(SkinShopAdsTest, AnAdBuysAnAdSkinAndWithoutOneTheNoticeShows) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ShowSkin(*shop, "skin_black");
  const ShopBuyButtonModel& black = shop->Models()[IndexOf(*shop, "skin_black")];
  ShopBuyButtonView& buy = *shop->View()->shopBuyButtonView.Get();

  shopAds->rewardedReady = false;
  // The first attempt calls the handler directly, while the second goes through the button, so the
  // purchase path is entered both ways.
  shop->OnClickBuy(black);
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Oops!");
  EXPECT_TRUE(shopAds->shown.empty());
  EXPECT_EQ(black.ItemData->CurrentStatus, halvane::Status::Unlocked) << "still for sale";
  notice->View()->btnCancel->OnPointerClick({});
  ASSERT_NE(WaitOpen<SkinShopScreenPresenter>(), nullptr);

  shopAds->rewardedReady = true;
  // The button need not react in the frame the ad becomes ready, so the tap waits until it accepts
  // input.
  ASSERT_TRUE(RunUntil([&] { return buy.adsButton->Interactable(); }));
  Tap(*buy.adsButton);
  Frame(5);
  // A single entry for the whole test: the refused attempt played no ad, and one ad was enough for
  // the purchase.
  EXPECT_EQ(shopAds->shown, std::vector<std::string>{"Buy_Skin"});
  EXPECT_EQ(black.ItemData->CurrentStatus, halvane::Status::Owned);
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_black");
  EXPECT_TRUE(buy.selectButton->GetGameObject().ActiveSelf());
  EXPECT_NE(WaitOpen<UnlockItemPopupPresenter>(), nullptr);
}

// Home asks first: cancelling stays in the shop, confirming goes to the hub.
TEST_F(SkinShopAdsTest, LeavingTheShopAsksForAConfirmation) {
  std::shared_ptr<SkinShopScreenPresenter> shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  Frame(60);
  Tap(*shop->View()->homeButton);
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Going home?");
  Frame(60);
  notice->View()->btnCancel->OnPointerClick({});
  // Compares with the presenter from the start, so cancelling has to bring back the same shop and
  // not open another.
  EXPECT_EQ(WaitOpen<SkinShopScreenPresenter>(), shop);
  EXPECT_EQ(GameState(), "SkinShopState");

  Tap(*shop->View()->homeButton);
  notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  Frame(60);
  notice->View()->btnOk->OnPointerClick({});
  // The change of state takes frames to complete, so the name is polled; while there is no state
  // it reads "none" and the wait goes on.
  ASSERT_TRUE(RunUntil([&] { return GameState() == "HomeState"; }));
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_default") << "nothing bought on the way";
}

TEST_F(SkinShopTest, TheHubsCatWearsTheSelectedSkinAtItsAgesSize) {
  ASSERT_TRUE(StartAtLevel(3, 24));
  Frame(5);
  // One cat at the hub: the animated one wears the skin.
  const auto dressed = engine.scenes.FindObjectsOfType<CatSkinManager>();
  // Checked before front() is used, which needs a non-empty list, and it also rules out a second
  // dressed cat.
  ASSERT_EQ(dressed.size(), 1u);
  platform::GameObject& cat = dressed.front()->GetGameObject();
  // Both lookups must lead to one component: the cat wearing the skin is the same one the feeding
  // mode uses.
  EXPECT_EQ(cat.GetComponent<FtcCatView>(), InScene<FtcCatView>().get());
  EXPECT_NE(cat.GetComponent<platform::Animator>(), nullptr);
  EXPECT_TRUE(cat.ActiveInHierarchy());
  EXPECT_EQ(engine.scenes.FindObjectsOfType<CatView>().size(), 1u);
  // Named throws for an object it cannot find, so the exception proves there is no separate
  // HomeCat.
  EXPECT_THROW(Named("HomeCat"), std::runtime_error);
  const CatSkinManager& skin = *cat.GetComponent<CatSkinManager>();
  EXPECT_TRUE(skin.IsInjected());
  EXPECT_TRUE(skin.IsFollowingPreviews());
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_default");
  // The size comes from the scale helper, so the cat's own scale must equal its factor.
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
  // skin_tabby was announced while the cat was disabled, so the texture from the earlier preview,
  // skin_black, is still on it.
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_black");
  cat.SetActive(true);
  Frame(3);
  // Of the three candidates the selected skin wins: neither skin_black, worn last, nor skin_tabby,
  // announced last, comes back, because previews do not change the selection.
  EXPECT_EQ(cat.GetComponent<SkinMeshItem>()->CurrentTextureName(), "skin_default");
}

}  // namespace
}  // namespace pellucor::testing
