#pragma once
// The food shop: every food of the game in a scrolling list, in the order
// the player's foods are stored. A food may first have to be unlocked (by
// the cat's age, or by a rewarded ad); an unlocked food is bought one piece
// at a time, for its row's price in its row's currency or for a rewarded
// ad, up to its fridge limit. A piece is granted only once it is paid, and
// no ad is offered for a food whose fridge is full.
//
// The rows' buttons are wired once, by their views; a row presenter sets
// and clears only the view's callbacks, so a reused row keeps buying for
// the food it shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "pellucor/main/ui/screens/food_shared/ftc_inventory_and_shop_base_presenter.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/cancellation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

struct ShopItemModel {
  ShopItemModel() = default;
  ShopItemModel(std::shared_ptr<pellucor::StackableItemData> stackableItemData, std::function<void(const ShopItemModel&)> onUnlockAction,
                std::function<void(const ShopItemModel&)> onBuyAction)
      : StackableItemData(std::move(stackableItemData)),
        OnUnlockAction(std::move(onUnlockAction)),
        OnBuyAction(std::move(onBuyAction)) {}

  std::shared_ptr<pellucor::StackableItemData> StackableItemData;
  std::function<void(const ShopItemModel&)> OnUnlockAction;
  std::function<void(const ShopItemModel&)> OnBuyAction;
};

class ShopItemView : public platform::Cloneable<ShopItemView, corbelin::TViewMono> {
 public:
  ShopItemView() = default;
  ShopItemView(const ShopItemView& other);

  // Set on the row's template.
  platform::ObjectRef<platform::Image> itemImg;
  platform::ObjectRef<platform::Text> itemNameText;
  platform::ObjectRef<platform::Text> itemValueText;
  platform::ObjectRef<platform::Button> buyButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> adsUnlockButton;
  platform::ObjectRef<platform::GameObject> progressionLock;
  platform::ObjectRef<platform::GameObject> unlockObj;
  platform::ObjectRef<platform::GameObject> buyObj;
  platform::ObjectRef<platform::Text> textOnButton;

  // Run by the buttons when set.
  std::function<void()> UnlockAction;
  std::function<void()> BuyAction;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::CompositeDisposable clicks_;
};

class ShopItemPresenter : public UIItemPresenter<ShopItemView, ShopItemModel> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, UserLocalDataController, RunTimeData, LocalizationSystem>;
  ShopItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                    std::shared_ptr<UserLocalDataController> userLocalDataController,
                    std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<LocalizationSystem> localizationSystem);
  ~ShopItemPresenter() override;

  // Fire-and-forget: picture, name, value, then the locked or buyable layout.
  void BindData(const ShopItemModel& model) override;
  void ShowLockItem(const ShopItemModel& model);
  void ShowUnlockItem(const ShopItemModel& model);
  // Clears the view's callbacks and ends a waiting unlock.
  void Dispose() override;

 private:
  platform::Task<> BindAsync(ShopItemModel model);
  platform::Task<> ShowLockItemAsync(ShopItemModel model);
  platform::Task<> ShowUnlockItemAsync(ShopItemModel model);
  platform::Task<> WaitForUnlock(ShopItemModel model, platform::CancellationToken token);
  int CatMonths() const;

  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  platform::CancellationTokenSource source_;
  platform::AliveFlag alive_;
};

class ShopItemAdapter
    : public platform::Cloneable<ShopItemAdapter, corbelin::BasicListAdapter<ShopItemModel, ShopItemView, ShopItemPresenter>> {
 public:
  ShopItemAdapter() = default;
  ShopItemAdapter(const ShopItemAdapter& other);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class FtcShopScreenView : public platform::Cloneable<FtcShopScreenView, FtcInventoryAndShopBaseView> {
 public:
  FtcShopScreenView() = default;
  FtcShopScreenView(const FtcShopScreenView&) = default;

  platform::ObjectRef<ShopItemAdapter> shopItemAdapter;

 protected:
  void AwakeEngineEvent() override;
};

class FtcShopScreenPresenter : public FtcInventoryAndShopBasePresenter<FtcShopScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<FtcShopScreenPresenter> kScreenInfo{"FtcShopScreenView"};
  using FtcInventoryAndShopBasePresenter::FtcInventoryAndShopBasePresenter;

  platform::Task<> BindData() override;
  platform::Task<> ShowShop();

  // By the food's unlock type: a rewarded ad for Ads, nothing for the other
  // named types; any other value throws std::out_of_range.
  void OnUnlockItem(const ShopItemModel& model);
  void OnUnlockWithAds(const ShopItemModel& model);
  void OnUnlockCompleted(const ShopItemModel& model);
  // By the food's buy type: coins, a rewarded ad, or nothing; any other
  // value throws std::out_of_range.
  void OnBuyItem(const ShopItemModel& model);
  void OnBuyWithCoin(const ShopItemModel& model);
  void OnBuyItemWithAds(const ShopItemModel& model);
  void OnBuyCompleted(const ShopItemModel& model);

 private:
  platform::Task<> BuyWithCoinAsync(ShopItemModel model);
  bool IsFridgeFull(const ShopItemModel& model) const;
  void ShowNotify(std::string_view id, bool showMREC);
};

}  // namespace pellucor
