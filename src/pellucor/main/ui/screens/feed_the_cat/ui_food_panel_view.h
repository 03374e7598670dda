#pragma once
// The food panel at the bottom of the feed screen: a one-card carousel over
// the foods the player owns (previous and next wrap around), the buttons to
// the food inventory and the food shop, and a free food pack for a rewarded
// ad. With no food the card and arrows hide and the shop button pulses.
// A food used up leaves the carousel. The panel opens the inventory or the
// shop at most once per showing of the feed screen.

#include <functional>
#include <memory>
#include <vector>

#include "pellucor/main/ui/screens/feed_the_cat/ui_food_item.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "pellucor/provider/screen_provider.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"

namespace pellucor {


class UIFoodPanelView : public platform::Cloneable<UIFoodPanelView> {
 public:
  UIFoodPanelView() = default;
  UIFoodPanelView(const UIFoodPanelView& other);

  // [SECTION] Settings of its template
  platform::ObjectRef<platform::Button> inventoryButton;
  platform::ObjectRef<platform::Button> shopButton;
  platform::ObjectRef<platform::Button> prevButton;
  platform::ObjectRef<platform::Button> nextButton;
  platform::ObjectRef<UIFoodItem> uiFoodItemView;
  platform::ObjectRef<platform::GameObject> emptyItemObj;
  platform::ObjectRef<platform::Button> buyFoodPackButton;

  // [SECTION] Run time
  std::vector<std::shared_ptr<StackableItemData>> availableItem;
  int currentSelectIndex = 0;
  bool isChangeScreen = false;
  // Raised when the panel leaves for the inventory or the shop.
  std::function<void()> BlockRaycastEvent;

  using InjectMethod =
      platform::Inject<platform::DiContainer, ScreenProvider, StackableItemDataController,
                       halvane::HalvaneInventoryDataController, halvane::HalvaneAdServiceWrapper,
                       corbelin::IAnalyticServices>;
  void Construct(platform::DiContainer& diContainer, std::shared_ptr<ScreenProvider> screenProvider,
                 std::shared_ptr<StackableItemDataController> stackableItemDataController,
                 std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                 std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                 std::shared_ptr<corbelin::IAnalyticServices> analyticServices) {
    Init(diContainer, std::move(screenProvider), std::move(stackableItemDataController),
         std::move(inventoryDataController), std::move(adServiceWrapper), std::move(analyticServices));
  }
  void Init(platform::DiContainer& diContainer, std::shared_ptr<ScreenProvider> screenProvider,
            std::shared_ptr<StackableItemDataController> stackableItemDataController,
            std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
            std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
            std::shared_ptr<corbelin::IAnalyticServices> analyticServices);

  platform::Task<> BindData();
  void Dispose();

  void PrepareModel();
  void ShowFoodPanel();
  void OnNextItem();
  void OnPrevItem();
  void OnItemChange(const std::shared_ptr<StackableItemData>& data);
  void OnClickInventory();
  void OnClickShop();
  void OnClickBuyFoodPack();

 protected:
  virtual void OnBlockRaycastEvent();
  void Awake() override;

 private:
  void InitFoodItem();
  void InitFoodPack();
  void ShowEmptyFood();
  void ShowCurrentFood();
  void StopShopPulse();
  platform::Task<> SpawnFoodPack();

  std::weak_ptr<platform::DiContainer> diContainer_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<StackableItemDataController> stackableItemDataController_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  platform::CompletionSource<bool> isInjected_;
  std::vector<platform::Subscription> clicks_;
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
