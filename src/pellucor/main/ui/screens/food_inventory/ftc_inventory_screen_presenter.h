#pragma once
// The food inventory: a grid of every food the player holds at least one
// piece of, in stored order, ending with a cell that opens the food shop
// (pulsing when the player holds no food at all). Choosing a food makes it
// the current food of the feed screen and goes back there.
//
// A cell's button is wired once, by its view; a cell presenter only sets
// and clears the view's callback, so a reused cell reports its taps to the
// food it now shows.

#include <functional>
#include <memory>

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "pellucor/main/ui/screens/food_shared/ftc_inventory_and_shop_base_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tweens/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

struct InventoryItemModel {
  InventoryItemModel() = default;
  InventoryItemModel(std::shared_ptr<pellucor::StackableItemData> stackableItemData,
                     std::function<void(const InventoryItemModel&)> onSelect, bool emptyInventory)
      : StackableItemData(std::move(stackableItemData)), OnSelect(std::move(onSelect)), isEmptyInventory(emptyInventory) {}

  std::shared_ptr<pellucor::StackableItemData> StackableItemData;  // none for the shop cell
  std::function<void(const InventoryItemModel&)> OnSelect;
  bool isEmptyInventory = false;
};

class InventoryItemView : public platform::Cloneable<InventoryItemView, corbelin::TViewMono> {
 public:
  InventoryItemView() = default;
  InventoryItemView(const InventoryItemView& other)
      : Cloneable(other),
        itemObj(other.itemObj),
        emptyItemObj(other.emptyItemObj),
        itemImg(other.itemImg),
        itemNameText(other.itemNameText),
        itemAmountText(other.itemAmountText),
        selectButton(other.selectButton) {}

  // Set on the cell's template.
  platform::ObjectRef<platform::GameObject> itemObj;
  platform::ObjectRef<platform::GameObject> emptyItemObj;
  platform::ObjectRef<platform::Image> itemImg;
  platform::ObjectRef<platform::Text> itemNameText;
  platform::ObjectRef<platform::Text> itemAmountText;
  platform::ObjectRef<platform::Button> selectButton;

  // Run by the select button when set.
  std::function<void()> OnSelect;

 protected:
  void Awake() override;

 private:
  platform::Subscription selectClicked_;
};

class InventoryItemPresenter : public UIItemPresenter<InventoryItemView, InventoryItemModel> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, RunTimeData, LocalizationSystem>;
  InventoryItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<RunTimeData> runTimeData,
                         std::shared_ptr<LocalizationSystem> localizationSystem);

  void BindData(const InventoryItemModel& model) override;
  void ShowItem(const InventoryItemModel& model);
  void ShowEmptyItem();
  // Clears the view's callback and stops the shop cell's pulse.
  void Dispose() override;

  bool IsPulsing() const { return buyItemTween.IsActive(); }

  platform::Tween buyItemTween;

 private:
  platform::Task<> ShowItemAsync(InventoryItemModel model);

  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  platform::AliveFlag alive_;
};

class InventoryAdapter : public platform::Cloneable<InventoryAdapter, corbelin::BasicGridAdapter<InventoryItemModel, InventoryItemView,
                                                                                            InventoryItemPresenter>> {
 public:
  InventoryAdapter() = default;
  InventoryAdapter(const InventoryAdapter&) = default;

 protected:
  void Awake() override;
};

class FtcInventoryScreenView : public platform::Cloneable<FtcInventoryScreenView, FtcInventoryAndShopBaseView> {
 public:
  FtcInventoryScreenView() = default;
  FtcInventoryScreenView(const FtcInventoryScreenView&) = default;

  platform::ObjectRef<InventoryAdapter> inventoryAdapter;

 protected:
  void AwakeEngineEvent() override;
};

class FtcInventoryScreenPresenter : public FtcInventoryAndShopBasePresenter<FtcInventoryScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<FtcInventoryScreenPresenter> kScreenInfo{"FtcInventoryScreenView"};
  using FtcInventoryAndShopBasePresenter::FtcInventoryAndShopBasePresenter;

  platform::Task<> BindData() override;
  void ShowInventory();
  // A food: it becomes the feed screen's food, the click sounds and the
  // feed screen shows; the shop cell: the food shop shows.
  void OnSelect(const InventoryItemModel& model);
};

}  // namespace pellucor
