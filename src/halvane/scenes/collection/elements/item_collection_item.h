#pragma once
// The cell of the classic item collection screen and its grid: the model
// carries the screen's select and buy actions, the presenter shows the
// marker of the item's status, its picture and price, and calls those
// actions from the cell's buttons.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/scenes/collection/base_item_collection.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"

namespace halvane {
namespace Elements {

struct ItemCollectionItemModel;
using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

struct ItemCollectionItemModel : BaseItemCollectionModel {
  std::function<void(const ItemCollectionItemModelPtr&)> OnSelected;
  std::function<void(const ItemCollectionItemModelPtr&)> OnBuy;
};

class ItemCollectionItemView : public platform::Cloneable<ItemCollectionItemView, BaseItemCollectionView> {
 public:
  ItemCollectionItemView() = default;
  ItemCollectionItemView(const ItemCollectionItemView&) = default;
};

// Made by the grid through the container. It asks for the inventory
// controller, which every scene can resolve, rather than the player's raw
// inventory record, which only the controller is given.
class ItemCollectionItemPresenter : public BaseItemCollectionPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr> {
 public:
  static constexpr const char* kCategory = "Item";
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneInventoryDataController>;

  ItemCollectionItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                              std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);

  // Starts the binding without waiting for the picture. A record in status
  // InProgress fails the binding with std::out_of_range ("status").
  void BindData(const ItemCollectionItemModelPtr& model) override;
  std::string CategoryType() const override { return kCategory; }
  // Removes the listeners of both buttons.
  void Dispose() override;

  const ItemCollectionItemModelPtr& Model() const { return model_; }

 private:
  platform::Task<> BindDataAsync(ItemCollectionItemModelPtr model);

  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;  // held for games; the cell reads the model
  ItemCollectionItemModelPtr model_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace Elements

class ItemCollectionAdapter
    : public platform::Cloneable<ItemCollectionAdapter,
                                 corbelin::BasicGridAdapter<Elements::ItemCollectionItemModelPtr,
                                                            Elements::ItemCollectionItemView,
                                                            Elements::ItemCollectionItemPresenter>> {};

}  // namespace halvane
