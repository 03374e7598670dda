#pragma once
// The template's classic item collection screen: two tabs, "Character" and
// "Item", a grid of the shop's items of category "Item", a watch-ads button
// and a home button back to the simple home. A cell's buy button makes its
// item Owned at once, without payment; the "Character" tab and the watch-ads
// button have no content in the template.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/scenes/collection/elements/item_collection_item.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/halvane_currency_view.h"
#include "halvane/ui/kit/halvane_on_off_button.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace halvane {

class HalvaneCollectionScreenView : public platform::Cloneable<HalvaneCollectionScreenView, corbelin::BaseView> {
 public:
  HalvaneCollectionScreenView() = default;
  HalvaneCollectionScreenView(const HalvaneCollectionScreenView&) = default;

  platform::ObjectRef<HalvaneCurrencyView> CoinText;
  platform::ObjectRef<platform::Button> HomeButton;
  platform::ObjectRef<HalvaneOnOffButton> CharactersButton;
  platform::ObjectRef<HalvaneOnOffButton> ItemsButton;
  platform::ObjectRef<platform::Button> WatchAdsButton;
  platform::ObjectRef<halvane::ItemCollectionAdapter> ItemCollectionAdapter;

 protected:
  void AwakeEngineEvent() override;
};

class HalvaneCollectionScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneCollectionScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneCollectionScreenPresenter> kScreenInfo{"HalvaneCollectionScreenView"};
  static constexpr const char* CatCharacter = "Character";
  static constexpr const char* CatItem = "Item";

  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, platform::DiContainer,
                                  HalvaneShopBlueprint, HalvaneItemBlueprint, HalvaneInventoryDataController>;

  HalvaneCollectionScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<corbelin::IScreenManager> screenManager,
                                   platform::DiContainer& container,
                                   std::shared_ptr<HalvaneShopBlueprint> shopBlueprint,
                                   std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
                                   std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);

  // Builds the list and selects "Character" without waiting; completes at
  // once. A shop row without an item row throws the item table's error.
  platform::Task<> BindData() override;
  void Dispose() override;

  void OnClickHome();
  void OnClickWatchAds();
  void OnClickCharacters();
  void OnClickItem();
  void ConfigBtnStatus(bool isCharacterActive, bool isItemActive);
  // Shows the grid, filled with the list, for "Item"; an empty area for any
  // other tab.
  platform::Task<> SelectTabCategory(std::string tab);
  // Owned at once, with nothing paid.
  void OnBuyItem(const Elements::ItemCollectionItemModelPtr& model);
  void OnSelectedItem(const Elements::ItemCollectionItemModelPtr& model);
  void OnNotEnoughMoney();

  const std::vector<Elements::ItemCollectionItemModelPtr>& ItemLists() const { return itemLists; }

 protected:
  void OnViewReady() override;

 private:
  void GetItemDataList();
  void RefreshGrid();

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::DiContainer* container_;
  std::shared_ptr<HalvaneShopBlueprint> shopBlueprint_;
  std::shared_ptr<HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;

  std::vector<Elements::ItemCollectionItemModelPtr> itemLists;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane
