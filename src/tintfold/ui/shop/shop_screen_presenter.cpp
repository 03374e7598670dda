/*
 * Builds the shop's grid once and refreshes it from then on. The first InitOrRefreshShop loads the
 * brush pictures, turns each item into a ShopItemModel and hands the list to the adapter; later
 * calls go straight to RefreshShop. Each model carries a callback to RefreshShop, so a click in
 * one cell updates the others too, such as the frame of the brush chosen before.
 */
#include "tintfold/ui/shop/shop_screen_presenter.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "tintfold/ui/shop/shop_item_presenter.h"

namespace tintfold {

// The container is kept as a plain address and is not owned, so it must outlive the presenter.
ShopScreenPresenter::ShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                         platform::DiContainer& container,
                                         std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                         std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                         std::shared_ptr<IColoringAds> adServiceWrapper)
    : Base(std::move(signalBus)),
      container_(&container),
      inventoryDataController_(std::move(inventoryDataController)),
      gameAssets_(std::move(gameAssets)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

void ShopScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  ShopScreenView* view = View();
  if (!view) return;
  if (view->btnBack) view->btnBack->OnClick().AddListener([this] { OnBtnBackClicked(); });
  if (view->currencyView) container_->Inject(*view->currencyView);
}

// The coroutine is handed a shared pointer so that the presenter stays alive while the pictures
// load. This needs a presenter that is itself owned by a shared_ptr.
platform::Task<> ShopScreenPresenter::InitOrRefreshShop() {
  return RunInitOrRefresh(std::static_pointer_cast<ShopScreenPresenter>(shared_from_this()));
}

platform::Task<> ShopScreenPresenter::RunInitOrRefresh(std::shared_ptr<ShopScreenPresenter> self) {
  ShopScreenView* view = self->View();
  if (!view || !view->shopAdapter) co_return;
  if (self->shopInitialised_) {
    self->RefreshShop();
    co_return;
  }
  // Set before the first co_await, so a second call made during loading refreshes instead of
  // building the grid twice.
  self->shopInitialised_ = true;
  platform::ObjectRef<ShopAdapter> adapter = view->shopAdapter;
  // The models' callbacks hold the presenter weakly, so the cells do not keep a closed shop alive.
  const std::weak_ptr<ShopScreenPresenter> weak = self;
  // The shop sells brushes: the other categories have their own shops.
  const auto items = self->inventoryDataController_->GetAllItems(std::string(kBrushCategory));
  std::vector<platform::AsyncOperationHandle<platform::Sprite>> pictures;
  // All loads are started before any is awaited, so no picture waits for the one before it to
  // finish. An item without a blueprint record uses its Id as the key.
  for (const auto& item : items) {
    const std::string key = item->ItemBlueprintRecord ? item->ItemBlueprintRecord->ImageAddress : item->Id;
    pictures.push_back(self->gameAssets_->LoadAssetAsync<platform::Sprite>(key, true, ""));
  }
  std::vector<ShopItemModel> models;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const platform::Sprite* picture = co_await pictures[i];
    // One missing picture fails the whole task before the adapter has received a model, so no
    // partly filled grid appears.
    if (!picture) throw std::runtime_error("The picture of the item '" + items[i]->Id + "' could not be loaded");
    models.push_back(ShopItemModel{items[i], self->inventoryDataController_, self->gameAssets_,
                                   platform::BorrowSprite(picture),
                                   [weak] {
                                     if (auto presenter = weak.lock()) presenter->RefreshShop();
                                   }});
  }
  co_await adapter->InitItemAdapter(std::move(models), *self->container_);
  self->RefreshShop();
}

void ShopScreenPresenter::RefreshShop() {
  ShopScreenView* view = View();
  if (!view) return;
  if (view->shopAdapter) view->shopAdapter->ForceUpdateFullVisibleItems();
}

void ShopScreenPresenter::OnBtnBackClicked() {
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  // The callback ignores its flag, so the shop closes whatever result the ad reports.
  adServiceWrapper_->ShowInterstitialAd("btn_quit_shop", [weak](bool) {
    if (auto self = weak.lock()) self->CloseView();
  });
}

}  // namespace tintfold
