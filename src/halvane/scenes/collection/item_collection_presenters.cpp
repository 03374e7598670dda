/*
 * Fills the item cells and category tabs of the collection screen from their models and sends
 * clicks back through the callbacks those models hold. An item cell's presenter hands its view to
 * a shared helper, which loads the icon, writes the price, installs the click actions and then
 * works out which buttons and markers show. A tab is filled directly by its own presenter, with
 * nothing awaited. None of this code changes a model, so a new status or index appears only when
 * the cell is bound, or its state step run, again.
 */
#include "halvane/scenes/collection/item_collection_presenters.h"

#include "corbelin/utilities/utils/composite_format.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/halvane_sound_services.h"

namespace halvane {

namespace {

// A reference that resolves to nothing is skipped, so a cell layout may leave out a widget.
void ShowCollectionButton(const platform::ObjectRef<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

void ShowCollectionButton(const platform::ObjectRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// [SECTION] HalvaneCollectionItemViewHelper

HalvaneCollectionItemViewHelper::HalvaneCollectionItemViewHelper(
    std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController)
    : gameAssets_(std::move(gameAssets)), inventoryDataController_(std::move(inventoryDataController)) {}

// The model is taken by value, which keeps it alive while the coroutine is suspended. The view is
// held by reference object instead, because the cell can be destroyed during the load and has to
// be tested again afterwards.
platform::Task<> HalvaneCollectionItemViewHelper::BindDataItem(ItemCollectionItemModelPtr model,
                                                               platform::ObjectRef<ItemCollectionItemView> view) {
  const HalvaneItemRecord* item = model->ItemData->ItemBlueprintRecord;
  if (item) {
    const platform::Sprite* icon = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(item->ImageAddress, true, "");
    if (!view) co_return;
    if (platform::Image* image = view->imgIcon.Get()) image->SetSprite(platform::BorrowSprite(icon));
  }
  // Also covers an item without a blueprint record, which skips the load and the check that
  // follows it.
  if (!view) co_return;
  if (const HalvaneShopRecord* shop = model->ItemData->ShopBlueprintRecord) {
    if (platform::Text* price = view->txtPrice.Get()) price->SetText(corbelin::FormatComposite("{0}", shop->Price));
  }
  SetViewItem(model, *view);
}

void HalvaneCollectionItemViewHelper::DisposeItem(ItemCollectionItemView& /*view*/) {}

void HalvaneCollectionItemViewHelper::SetViewItem(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view) {
  // The view stores these actions, so they hold the model weakly: a cell does not keep a dropped
  // model alive, and a click after the model is gone does nothing.
  const std::weak_ptr<ItemCollectionItemModel> weak = model;
  auto buy = [weak] {
    if (auto m = weak.lock(); m && m->OnBuyItem) m->OnBuyItem(m);
  };
  // The four buy buttons share one action that passes only the model, so the receiver has to tell
  // the payment kind from the item's shop record, not from the button.
  view.OnBuyAds = buy;
  view.OnBuyCoin = buy;
  view.OnBuyDailyReward = buy;
  view.OnBuyLuckySpin = buy;
  view.OnSelect = [weak] {
    if (auto m = weak.lock(); m && m->OnSelectItem) m->OnSelectItem(m);
  };
  view.OnUse = [weak] {
    if (auto m = weak.lock(); m && m->OnUseItem) m->OnUseItem(m);
  };
  SetButtonStatusAndBorderStatus(model, view);
}

// Example: an Unlocked SoftCurrency item at index 2, with used 0 and selected 2, shows btnBuyCoin,
// btnSelect and objChoose. Once it is Owned, btnBuyCoin gives way to btnUse.
void HalvaneCollectionItemViewHelper::SetButtonStatusAndBorderStatus(const ItemCollectionItemModelPtr& model,
                                                                     ItemCollectionItemView& view) {
  const Status status = model->ItemData->CurrentStatus;
  const HalvaneShopRecord* shop = model->ItemData->ShopBlueprintRecord;
  // Without a shop record the type is None, which matches none of the four buy buttons and hides
  // them all.
  const UnlockType type = shop ? shop->UnlockType : UnlockType::None;
  const bool unlocked = status == Status::Unlocked;
  ShowCollectionButton(view.btnBuyCoin, type == UnlockType::SoftCurrency && unlocked);
  if (platform::Image* lock = view.imgLockBuyCoin.Get()) lock->GetGameObject().SetActive(!IsItemBuyCoinAble(model));
  ShowCollectionButton(view.btnUse, status == Status::Owned && model->ItemIndex != model->IndexItemUsed);
  ShowCollectionButton(view.btnSelect, status != Status::Locked);
  ShowCollectionButton(view.btnBuyAds, type == UnlockType::Ads && unlocked);
  ShowCollectionButton(view.btnDailyReward, type == UnlockType::DailyReward && unlocked);
  ShowCollectionButton(view.btnLuckySpin, type == UnlockType::LuckySpin && unlocked);
  // With used 1 and selected 3, cell 1 shows objUsed and objNormal, and cell 3 shows objChoose. If
  // both are 1, cell 1 shows objUsed alone. A selected index of -1 matches no cell, so objNormal
  // shows everywhere.
  ShowCollectionButton(view.objUsed, model->ItemIndex == model->IndexItemUsed);
  ShowCollectionButton(view.objChoose, model->ItemIndex == model->IndexItemSelected && model->ItemIndex != model->IndexItemUsed);
  ShowCollectionButton(view.objNormal, model->ItemIndex != model->IndexItemSelected);
}

// A missing shop record counts as affordable too, and a balance equal to the price is enough: 500
// coins cover a price of 500, 499 do not.
bool HalvaneCollectionItemViewHelper::IsItemBuyCoinAble(const ItemCollectionItemModelPtr& model) {
  const HalvaneShopRecord* shop = model->ItemData->ShopBlueprintRecord;
  if (!shop || shop->CurrencyID.empty()) return true;
  return inventoryDataController_->GetCurrencyValue(shop->CurrencyID) >= shop->Price;
}

// [SECTION] cell presenters

ItemCollectionItemPresenter::ItemCollectionItemPresenter(
    std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<HalvaneCollectionItemViewHelper> viewHelper)
    : BaseUIItemPresenter(std::move(gameAssets)),
      inventoryDataController_(std::move(inventoryDataController)),
      viewHelper_(std::move(viewHelper)) {}

// The bind task is detached, so this can return while the icon is still loading.
void ItemCollectionItemPresenter::BindData(const ItemCollectionItemModelPtr& model) {
  if (ItemCollectionItemView* view = View()) platform::Forget(viewHelper_->BindDataItem(model, view));
}

// The helper gets the view before the base class is disposed, so a replacement DisposeItem can
// still work on it.
void ItemCollectionItemPresenter::Dispose() {
  if (ItemCollectionItemView* view = View()) viewHelper_->DisposeItem(*view);
  BaseUIItemPresenter::Dispose();
}

TopButtonPresenter::TopButtonPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                       std::shared_ptr<HalvaneSoundServices> soundServices)
    : BaseUIItemPresenter(std::move(gameAssets)), soundServices_(std::move(soundServices)) {}

// Exactly one of the two tab faces shows: with SelectedIndex 1, the tab at index 1 shows btnChoose
// and the others btnNormal.
void TopButtonPresenter::BindData(const TopButtonItemModelPtr& model) {
  TopButtonBarItemView* view = View();
  if (!view) return;
  if (platform::Text* title = view->txtTittle.Get()) title->SetText(model->Title);
  if (platform::Image* icon = view->imgIcon.Get()) icon->SetSprite(model->Icon);
  const bool selected = model->Index == model->SelectedIndex;
  ShowCollectionButton(view->btnChoose, selected);
  ShowCollectionButton(view->btnNormal, !selected);
  const std::weak_ptr<TopButtonItemModel> weak = model;
  view->OnButtonClick = [weak] {
    if (auto tab = weak.lock(); tab && tab->OnSelected) tab->OnSelected(tab);
  };
}

}  // namespace halvane
