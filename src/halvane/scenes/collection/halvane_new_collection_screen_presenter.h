#pragma once
// The template's item collection (shop) screen: a tab per item category and
// a grid of the selected category's items. A cell buys (coins, rewarded ads;
// daily-reward and lucky-spin buys are hooks), highlights and uses its item;
// the screen also offers a rewarded ad for coins and a rewarded ad followed
// by a roulette over the category's items the player has no record of. All
// its ads use the placement "Collection". Input is off while the roulette
// runs and comes back on every path.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/collection/item_collection_models.h"
#include "halvane/scenes/collection/item_collection_presenters.h"
#include "halvane/scenes/collection/item_collection_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/blueprints/halvane_category_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/ui/event_system.h"


namespace halvane {


class HalvaneNewCollectionScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneNewCollectionScreen> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneNewCollectionScreenPresenter> kScreenInfo{"HalvaneNewCollectionScreen"};
  static constexpr const char* placement = "Collection";
  static constexpr float kRouletteSeconds = 3.0F;
  static constexpr float kSingleCandidateRouletteSeconds = 0.3F;
  static constexpr float kRouletteTickSeconds = 0.1F;

  using Inject = platform::Inject<platform::SignalBus, platform::EventSystem, corbelin::ILogService,
                                  HalvaneAdServiceWrapper, corbelin::IGameAssets, corbelin::IScreenManager,
                                  platform::DiContainer, HalvaneCategoryItemBlueprint, HalvaneItemBlueprint,
                                  HalvaneInventoryDataController, HalvaneLevelDataController>;

  HalvaneNewCollectionScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<platform::EventSystem> eventSystem,
                                      std::shared_ptr<corbelin::ILogService> logService,
                                      std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                                      std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                      std::shared_ptr<corbelin::IScreenManager> screenManager,
                                      platform::DiContainer& container,
                                      std::shared_ptr<HalvaneCategoryItemBlueprint> categoryItemBlueprint,
                                      std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
                                      std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                                      std::shared_ptr<HalvaneLevelDataController> levelDataController);

  platform::Task<> BindData() override;
  void Dispose() override;

  virtual int CoinAddAmount() const { return 500; }
  virtual void OnClickAddMoreCoinButton();
  virtual void OnClickUnlockRandomButton();
  virtual void OnRandomItemComplete(const ItemCollectionItemModelPtr& model);
  virtual platform::Task<> OnClickHomeButton();
  virtual void RebindModelData();
  virtual platform::Task<> OnButtonCategorySelected(TopButtonItemModelPtr tab);
  virtual void OnUsedItem(const std::shared_ptr<HalvaneItemData>& itemData);
  virtual void OnSelectedItem(const std::shared_ptr<HalvaneItemData>& itemData);
  virtual void BuyWithDailyReward(const ItemCollectionItemModelPtr& model);
  virtual void BuyWithLuckySpin(const ItemCollectionItemModelPtr& model);
  virtual void BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model, std::function<void()> onFail = {});

  // The cell actions.
  void OnSelectItem(const ItemCollectionItemModelPtr& model);
  void OnUseItem(const ItemCollectionItemModelPtr& model);
  // Throws std::out_of_range for an unlock type the screen does not sell by.
  void OnBuyItem(const ItemCollectionItemModelPtr& model);
  void BuyWithAds(const ItemCollectionItemModelPtr& model);
  // One payment or one watched ad: Owned, chosen and in use once nothing
  // remains to watch.
  void BuyItemCompleted(const ItemCollectionItemModelPtr& model);
  // The roulette after the unlock-random ad.
  void RandomUnlock();
  // The add-coin ad's reward.
  platform::Task<> AddMoreCoin();

  const std::vector<ItemCollectionItemModelPtr>& ItemCollectionItemModels() const { return itemCollectionItemModels; }
  const std::vector<TopButtonItemModelPtr>& TopButtonItemModels() const { return topButtonItemModels; }
  int CurrentSelectedCategoryIndex() const { return currentSelectedCategoryIndex; }
  // The current category's models, in list order.
  std::vector<ItemCollectionItemModelPtr> CurrentCategoryModels() const;

 protected:
  void OnViewReady() override;

 private:
  void PrePareModel();
  platform::Task<> BindDataCollectionForAdapter();
  std::vector<ItemCollectionItemModelPtr> ModelsOf(const std::string& category) const;
  std::string CurrentCategory() const;
  void RefreshGrid();
  void SetInputEnabled(bool enabled);

  std::shared_ptr<platform::EventSystem> eventSystem_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::DiContainer* container_;
  std::shared_ptr<HalvaneCategoryItemBlueprint> categoryItemBlueprint_;
  std::shared_ptr<HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;

  std::vector<ItemCollectionItemModelPtr> itemCollectionItemModels;
  std::vector<TopButtonItemModelPtr> topButtonItemModels;
  int currentSelectedCategoryIndex = 0;
  // Handed to nobody: a running roulette keeps its own timer, so closing the
  // screen does not stop it.
  platform::Subscription randomTimerDispose;
  platform::Subscription rouletteTimer_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane
