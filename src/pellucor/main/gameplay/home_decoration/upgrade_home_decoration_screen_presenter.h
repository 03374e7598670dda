#pragma once
// The decoration upgrade screen: one cell per decoration category, in the
// category table's order, offering the category's next rung (bought for
// coins or a rewarded ad) or, at the top of its ladder, its current item
// without a buy button. A bought item is owned, becomes the category's
// selected item and is swapped into the room at once; the grid then offers
// the following rung. The home button leads back to the hub through the
// quit notice, behind the title transition.
//
// A cell's buttons are wired once, by its view; a cell presenter only sets
// and clears the view's callbacks, so a cell reused after a purchase keeps
// buying for the item it shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_category_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_item_level_blueprint.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "pellucor/main/ui/shop/quit_to_home_screen_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/alive_flag.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

struct UpgradeDecorationItemModel {
  const UpgradeDecorationItemLevelRecord* LevelRecord = nullptr;
  halvane::HalvaneInventoryDataController::ItemPtr ItemData;
  // None at the top of the ladder.
  std::function<void(const UpgradeDecorationItemModel&)> OnBuyItem;

  const halvane::HalvaneItemRecord* ItemRecord() const { return ItemData ? ItemData->ItemBlueprintRecord : nullptr; }
  const halvane::HalvaneShopRecord* ShopRecord() const { return ItemData ? ItemData->ShopBlueprintRecord : nullptr; }
};

class UpgradeDecorationItemView : public platform::Cloneable<UpgradeDecorationItemView, corbelin::TViewMono> {
 public:
  UpgradeDecorationItemView() = default;
  UpgradeDecorationItemView(const UpgradeDecorationItemView& other)
      : Cloneable(other),
        btnBuyCoin(other.btnBuyCoin),
        btnBuyAds(other.btnBuyAds),
        dailyRewardObj(other.dailyRewardObj),
        imgItem(other.imgItem),
        imgBorderItem(other.imgBorderItem),
        priceText(other.priceText),
        titleText(other.titleText),
        levelText(other.levelText),
        notifyObj(other.notifyObj) {}

  // Set on the cell's template.
  platform::ObjectRef<platform::Button> btnBuyCoin;
  platform::ObjectRef<platform::Button> btnBuyAds;
  platform::ObjectRef<platform::GameObject> dailyRewardObj;
  platform::ObjectRef<platform::Image> imgItem;
  platform::ObjectRef<platform::Image> imgBorderItem;
  platform::ObjectRef<platform::Text> priceText;
  platform::ObjectRef<platform::Text> titleText;
  platform::ObjectRef<platform::Text> levelText;
  platform::ObjectRef<platform::GameObject> notifyObj;

  // Run by the buttons when set.
  std::function<void()> OnBuyCoin;
  std::function<void()> OnBuyAds;

 protected:
  void Awake() override;

 private:
  platform::CompositeDisposable clicks_;
};

class UpgradeDecorationItemPresenter : public UIItemPresenter<UpgradeDecorationItemView, UpgradeDecorationItemModel> {
 public:
  static constexpr float ScaleFactor = 1.15F;
  static constexpr float AnimDuration = 0.25F;
  static constexpr float MoveDistance = 50.0F;
  static constexpr std::string_view BorderItemPrefixId = "border_";
  static constexpr std::string_view LevelTextPrefix = "Level ";

  using Inject = platform::Inject<corbelin::IGameAssets, UpgradeDecorationCategoryBlueprint,
                                  halvane::HalvaneInventoryDataController, LocalizationSystem>;
  UpgradeDecorationItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                 std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint,
                                 std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                 std::shared_ptr<LocalizationSystem> localizationSystem);

  void BindData(const UpgradeDecorationItemModel& model) override;
  // Clears the view's callbacks and stops the marker's tweens.
  void Dispose() override;
  // The "buy me" marker bounces.
  void ShowNotify();
  bool IsNotifying() const { return notifying_; }

 private:
  platform::Task<> BindAsync(UpgradeDecorationItemModel model);
  platform::Task<std::shared_ptr<const platform::Sprite>> LoadSprite(std::string key);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  glm::vec3 moveDirection_{0.0F, 1.0F, 0.0F};
  bool notifying_ = false;
  platform::AliveFlag alive_;
};

class UpgradeDecorationItemGridAdapter
    : public platform::Cloneable<UpgradeDecorationItemGridAdapter,
                                 corbelin::BasicGridAdapter<UpgradeDecorationItemModel, UpgradeDecorationItemView,
                                                            UpgradeDecorationItemPresenter>> {
 public:
  UpgradeDecorationItemGridAdapter() = default;
  UpgradeDecorationItemGridAdapter(const UpgradeDecorationItemGridAdapter&) = default;

 protected:
  void Awake() override;
};

class UpgradeDecorationScreenView : public platform::Cloneable<UpgradeDecorationScreenView, PellucorBaseScreenView> {
 public:
  UpgradeDecorationScreenView() = default;
  UpgradeDecorationScreenView(const UpgradeDecorationScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> homeButton;
  platform::ObjectRef<UpgradeDecorationItemGridAdapter> upgradeItemGridAdapter;

  platform::Button* HomeButton() const { return homeButton.Get(); }
  UpgradeDecorationItemGridAdapter* UpgradeItemGridAdapter() const { return upgradeItemGridAdapter.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class UpgradeHomeDecorationScreenPresenter : public QuitToHomeScreenPresenter<UpgradeDecorationScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<UpgradeHomeDecorationScreenPresenter> kScreenInfo{"UpgradeDecorationScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, halvane::HalvaneAdServiceWrapper, corbelin::ILogService,
                                  UpgradeDecorationItemLevelBlueprint, UpgradeDecorationCategoryBlueprint,
                                  halvane::HalvaneItemBlueprint, TransitionManager, corbelin::IGameAssets>;
  UpgradeHomeDecorationScreenPresenter(
      std::shared_ptr<platform::SignalBus> signalBus,
      std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
      std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
      std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<corbelin::ILogService> logService,
      std::shared_ptr<UpgradeDecorationItemLevelBlueprint> itemLevelBlueprint,
      std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint,
      std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint, std::shared_ptr<TransitionManager> transitionManager,
      std::shared_ptr<corbelin::IGameAssets> gameAssets);

  platform::Task<> BindData() override;

  void ShowCurrentItem();
  void PrepareModel();
  platform::Task<> InitAdapter();
  platform::Task<> ReloadAdapter();
  // The category's next rung, or its current item at the top of its ladder.
  UpgradeDecorationItemModel GetMinLevelItem(const std::string& category);
  // By the item's unlock type: coins, a rewarded ad or nothing; any other
  // value throws std::out_of_range.
  void OnBuyItem(const UpgradeDecorationItemModel& model);
  void OnBuyWithCoin(const UpgradeDecorationItemModel& model);
  void OnBuyWithAds(const UpgradeDecorationItemModel& model);
  void OnSelectItem(const UpgradeDecorationItemModel& model);
  platform::Task<> OnBuyItemCompleted(UpgradeDecorationItemModel model);

  const std::vector<UpgradeDecorationItemModel>& Models() const { return upgradeDecorationItemModels_; }

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> BuyWithCoinAsync(UpgradeDecorationItemModel model);

  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<UpgradeDecorationItemLevelBlueprint> itemLevelBlueprint_;
  std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint_;
  std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::vector<UpgradeDecorationItemModel> upgradeDecorationItemModels_;
  std::string targetSceneName_;
  platform::Subscription homeClicked_;
};

}  // namespace pellucor
