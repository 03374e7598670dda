/*
 * Binds one cell of the item grid to its model. BindData starts a coroutine and does not wait for
 * it; the status marker is set before the picture is loaded, the price and the click handlers
 * after it. The cell may be disposed of or lose its view during that load, so the coroutine checks
 * for both when it resumes. The buttons reach the screen only through the model's OnSelected and
 * OnBuy.
 */
#include "halvane/scenes/collection/elements/item_collection_item.h"

#include <stdexcept>

#include "corbelin/utilities/utils/composite_format.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "platform/assets/sprite.h"

namespace halvane::Elements {

namespace {

void ShowItemObject(const platform::ObjectRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// The marker shown for each status; InProgress has none.
const platform::ObjectRef<platform::GameObject>& MarkerOf(const ItemCollectionItemView& view, Status status) {
  switch (status) {
    case Status::Owned:
      return view.OwnedObj;
    case Status::Unlocked:
      return view.UnlockedObj;
    case Status::Locked:
      return view.LockedObj;
    default:
      throw std::out_of_range("status");
  }
}

}  // namespace

ItemCollectionItemPresenter::ItemCollectionItemPresenter(
    std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController)
    : BaseItemCollectionPresenter(std::move(gameAssets)), inventoryDataController_(std::move(inventoryDataController)) {}

void ItemCollectionItemPresenter::BindData(const ItemCollectionItemModelPtr& model) {
  platform::Forget(BindDataAsync(model));
}

platform::Task<> ItemCollectionItemPresenter::BindDataAsync(ItemCollectionItemModelPtr model) {
  // Taken before the first suspension: afterwards the presenter may be gone, and its members could
  // no longer be asked.
  const std::shared_ptr<const bool> alive = AliveToken();
  model_ = model;
  platform::ObjectRef<ItemCollectionItemView> view = View();
  if (!view || !model) co_return;
  // A cell that is bound again may still show its previous marker, so all three are hidden before
  // one is shown. Without this, an item that went from Unlocked to Owned would show both.
  ShowItemObject(view->LockedObj, false);
  ShowItemObject(view->OwnedObj, false);
  ShowItemObject(view->UnlockedObj, false);
  const HalvaneItemData& record = *model->HalvaneItemInventoryData;
  ShowItemObject(MarkerOf(*view, record.CurrentStatus), true);
  if (const HalvaneItemRecord* item = record.ItemBlueprintRecord) {
    const std::string address = item->ImageAddress;
    const platform::Sprite* sprite = co_await GameAssets()->LoadAssetAsync<platform::Sprite>(address, true, "");
    // The list that holds this presenter may have gone meanwhile.
    platform::ThrowIfEnded(alive, "ItemCollectionItemPresenter");
    // The view can be destroyed while the presenter lives on, so it needs its own check after the
    // load.
    if (!view) co_return;
    // The asset library keeps the sprite; the image only points at it.
    if (platform::Image* image = view->ItemImage.Get())
      image->SetSprite(platform::BorrowSprite(sprite));
  }
  if (const HalvaneShopRecord* shop = record.ShopBlueprintRecord) {
    if (platform::Text* price = view->PriceText.Get()) price->SetText(corbelin::FormatComposite("{0}", shop->Price));
  }
  // Binding again replaces the old subscriptions; otherwise one click would also run the handler
  // of an earlier model.
  clicks_.clear();
  // The handlers hold the model weakly, so a subscription does not keep it alive; lock() then
  // holds it for the length of the call.
  const std::weak_ptr<ItemCollectionItemModel> weak = model;
  if (platform::Button* select = view->SelectButton.Get()) {
    clicks_.push_back(select->OnClick().Subscribe([weak] {
      if (auto m = weak.lock(); m && m->OnSelected) m->OnSelected(m);
    }));
  }
  if (platform::Button* buy = view->BuyItemButton.Get()) {
    clicks_.push_back(buy->OnClick().Subscribe([weak] {
      if (auto m = weak.lock(); m && m->OnBuy) m->OnBuy(m);
    }));
  }
}

void ItemCollectionItemPresenter::Dispose() {
  BaseItemCollectionPresenter::Dispose();
  clicks_.clear();
}

}  // namespace halvane::Elements
