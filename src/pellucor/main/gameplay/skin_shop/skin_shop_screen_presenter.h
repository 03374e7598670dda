#pragma once
// The skin shop: the player pages through the cat skins one at a time, each
// shown on the shop's cat, uses an owned one, or buys one for coins or a
// rewarded ad. The home button leads back to the hub through the quit
// notice, behind the title transition.
//
// The browse order is built once per view: owned, unlocked, in progress,
// locked, then by remaining ads and id. The buy area shows, for the skin on
// the page, its select button (owned), its price button (for coins), its ad
// button, or its daily-reward mark, and whether it is the skin in use.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/shop/quit_to_home_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/alive_flag.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellucor {

struct ShopBuyButtonModel {
  halvane::HalvaneInventoryDataController::ItemPtr ItemData;
  std::function<void(const ShopBuyButtonModel&)> OnBuy;
  std::function<void(const ShopBuyButtonModel&)> OnSelect;

  const halvane::HalvaneItemRecord* ItemRecord() const { return ItemData ? ItemData->ItemBlueprintRecord : nullptr; }
  const halvane::HalvaneShopRecord* ShopRecord() const { return ItemData ? ItemData->ShopBlueprintRecord : nullptr; }
};

class ShopBuyButtonView : public platform::Cloneable<ShopBuyButtonView> {
 public:
  ShopBuyButtonView() = default;
  ShopBuyButtonView(const ShopBuyButtonView& other)
      : Cloneable(other),
        selectedObj(other.selectedObj),
        dailyRewardObj(other.dailyRewardObj),
        selectButton(other.selectButton),
        buyButton(other.buyButton),
        adsButton(other.adsButton),
        priceText(other.priceText),
        itemNameText(other.itemNameText) {}

  // Set in the screen's view asset.
  platform::ObjectRef<platform::GameObject> selectedObj;
  platform::ObjectRef<platform::GameObject> dailyRewardObj;
  platform::ObjectRef<platform::Button> selectButton;
  platform::ObjectRef<platform::Button> buyButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<platform::Text> priceText;
  platform::ObjectRef<platform::Text> itemNameText;

  // Run by the buttons when set.
  std::function<void()> BuyItemAction;
  std::function<void()> SelectItemAction;

  void OnSelect();
  void OnBuyItem();

 protected:
  void Awake() override;

 private:
  platform::CompositeDisposable clicks_;
};

class ShopBuyButtonPresenter {
 public:
  using Inject = platform::Inject<halvane::HalvaneInventoryDataController>;
  explicit ShopBuyButtonPresenter(std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController)
      : inventoryDataController_(std::move(inventoryDataController)) {}

  void SetView(ShopBuyButtonView* view) { view_ = view; }
  ShopBuyButtonView* View() const { return view_.Get(); }
  // Waits for a view, then shows the buy area of the model's skin.
  platform::Task<> BindData(ShopBuyButtonModel model);

 private:
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  platform::ObjectRef<ShopBuyButtonView> view_;
  // The wait for a view is polled every frame; it stops with this presenter.
  platform::AliveFlag alive_;
};

class SkinShopScreenView : public platform::Cloneable<SkinShopScreenView, PellucorBaseScreenView> {
 public:
  SkinShopScreenView() = default;
  SkinShopScreenView(const SkinShopScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<ShopBuyButtonView> shopBuyButtonView;
  platform::ObjectRef<platform::Button> homeButton;
  platform::ObjectRef<platform::Button> prevButton;
  platform::ObjectRef<platform::Button> nextButton;

 protected:
  void AwakeEngineEvent() override;
};

class SkinShopScreenPresenter : public QuitToHomeScreenPresenter<SkinShopScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<SkinShopScreenPresenter> kScreenInfo{"SkinShopScreenView"};
  static constexpr std::string_view PrefixId = "portrait_";
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, halvane::HalvaneAdServiceWrapper, corbelin::ILogService,
                                  TransitionManager>;
  SkinShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                          std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                          std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                          std::shared_ptr<corbelin::ILogService> logService,
                          std::shared_ptr<TransitionManager> transitionManager);

  platform::Task<> BindData() override;

  void PrepareModel();
  platform::Task<> BindCurrentItem();
  void FireSignalShowItem();
  platform::Task<> ShowItemById(std::string itemId);
  void OnClickNext();
  void OnClickPrev();
  void OnSelectItem(const ShopBuyButtonModel& model);
  // Grants the skin: owned, selected, shown as such, then the unlock popup.
  void OnBuyItem(const ShopBuyButtonModel& model);
  // By the skin's unlock type: coins, a rewarded ad or nothing; any other
  // value throws std::out_of_range.
  void OnClickBuy(const ShopBuyButtonModel& model);
  void OnBuyWithSoftCurrency(const ShopBuyButtonModel& model);
  void OnBuyWithAds(const ShopBuyButtonModel& model);

  int CurrentItemIndex() const { return currentItemIndex_; }
  const std::vector<ShopBuyButtonModel>& Models() const { return shopBuyButtonModels_; }
  const std::shared_ptr<ShopBuyButtonPresenter>& BuyButtonPresenter() const { return shopBuyButtonPresenter_; }

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> PageAsync(int step);
  platform::Task<> GrantAsync(ShopBuyButtonModel model);
  platform::Task<> BuyWithSoftCurrencyAsync(ShopBuyButtonModel model);
  static void SetTakesTouches(platform::Button* button, bool takes);

  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<ShopBuyButtonPresenter> shopBuyButtonPresenter_;
  std::vector<ShopBuyButtonModel> shopBuyButtonModels_;
  int currentItemIndex_ = 0;
  platform::CompositeDisposable clicks_;
};

}  // namespace pellucor
