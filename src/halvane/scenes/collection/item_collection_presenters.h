#pragma once
// The cell presenters of the item collection screen and the view helper that
// binds an item cell. The helper is bound once per container; every one of
// its operations may be replaced by a game.

#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "halvane/scenes/collection/item_collection_models.h"
#include "halvane/scenes/collection/item_collection_views.h"
#include "platform/tasks/task.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/halvane_sound_services.h"

namespace halvane {


class HalvaneCollectionItemViewHelper {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneInventoryDataController>;

  HalvaneCollectionItemViewHelper(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);
  virtual ~HalvaneCollectionItemViewHelper() = default;

  // Icon (awaited load), price, then the actions and the cell state.
  virtual platform::Task<> BindDataItem(ItemCollectionItemModelPtr model, platform::ObjectRef<ItemCollectionItemView> view);
  virtual void DisposeItem(ItemCollectionItemView& view);
  virtual void SetViewItem(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view);
  virtual void SetButtonStatusAndBorderStatus(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view);
  // True without a currency, else when the balance covers the price.
  virtual bool IsItemBuyCoinAble(const ItemCollectionItemModelPtr& model);

 protected:
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
};

class ItemCollectionItemPresenter
    : public corbelin::BaseUIItemPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneInventoryDataController, HalvaneCollectionItemViewHelper>;

  ItemCollectionItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                              std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                              std::shared_ptr<HalvaneCollectionItemViewHelper> viewHelper);

  void BindData(const ItemCollectionItemModelPtr& model) override;
  void Dispose() override;

 private:
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<HalvaneCollectionItemViewHelper> viewHelper_;
};

class TopButtonPresenter : public corbelin::BaseUIItemPresenter<TopButtonBarItemView, TopButtonItemModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneSoundServices>;

  TopButtonPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<HalvaneSoundServices> soundServices);

  void BindData(const TopButtonItemModelPtr& model) override;

 private:
  std::shared_ptr<HalvaneSoundServices> soundServices_;  // held, not used: tabs play no sound
};

// [SECTION] lists

class TopButtonBarAdapter
    : public platform::Cloneable<TopButtonBarAdapter, corbelin::BasicListAdapter<TopButtonItemModelPtr, TopButtonBarItemView,
                                                                                  TopButtonPresenter>> {};

class ItemCollectionGridAdapter
    : public platform::Cloneable<ItemCollectionGridAdapter,
                                 corbelin::BasicGridAdapter<ItemCollectionItemModelPtr, ItemCollectionItemView,
                                                            ItemCollectionItemPresenter>> {};

}  // namespace halvane
