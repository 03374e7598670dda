/*
 * Runs the classic collection screen: it turns the shop table into a list of cell models, shows
 * them in a grid behind one of two tabs and handles the cells' callbacks. OnViewReady wires the
 * buttons, BindData builds itemLists, and the grid receives that list when the "Item" tab is
 * selected. Buying changes the model's record and the inventory controller, then asks the grid to
 * update its visible cells. The models are shared pointers, so a changed record needs no new list.
 */
#include "halvane/scenes/collection/halvane_collection_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"

namespace halvane {

// [SECTION] View

void HalvaneCollectionScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  CoinText = corbelin::ReaimAtCopy(CoinText, self);
  HomeButton = corbelin::ReaimAtCopy(HomeButton, self);
  CharactersButton = corbelin::ReaimAtCopy(CharactersButton, self);
  ItemsButton = corbelin::ReaimAtCopy(ItemsButton, self);
  WatchAdsButton = corbelin::ReaimAtCopy(WatchAdsButton, self);
  ItemCollectionAdapter = corbelin::ReaimAtCopy(ItemCollectionAdapter, self);
  // Has to follow the re-aiming of ItemCollectionAdapter; earlier, the reference would still lead
  // to the template's grid.
  detail::ReconnectListContent(ItemCollectionAdapter.Get());
}

// [SECTION] Presenter

HalvaneCollectionScreenPresenter::HalvaneCollectionScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::IScreenManager> screenManager,
    platform::DiContainer& container, std::shared_ptr<HalvaneShopBlueprint> shopBlueprint,
    std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController)
    : HalvaneBaseScreenPresenter(std::move(signalBus)),
      screenManager_(std::move(screenManager)),
      container_(&container),
      shopBlueprint_(std::move(shopBlueprint)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventoryDataController_(std::move(inventoryDataController)) {}

void HalvaneCollectionScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneCollectionScreenView* view = View();
  if (!view) return;
  // Drops the handlers of an earlier view, so that a second call does not make each click count
  // twice.
  clicks_.clear();
  WireButton(clicks_, view->HomeButton, [this] { OnClickHome(); });
  WireButton(clicks_, view->WatchAdsButton, [this] { OnClickWatchAds(); });
  if (HalvaneOnOffButton* characters = view->CharactersButton.Get())
    WireButton(clicks_, platform::ObjectRef<platform::Button>(characters->Button()), [this] { OnClickCharacters(); });
  if (HalvaneOnOffButton* items = view->ItemsButton.Get())
    WireButton(clicks_, platform::ObjectRef<platform::Button>(items->Button()), [this] { OnClickItem(); });
  InjectCurrencyView(*container_, view->CoinText);
}

platform::Task<> HalvaneCollectionScreenPresenter::BindData() {
  // The list is built before a tab is selected, because SelectTabCategory hands itemLists to the
  // grid as it stands at that moment.
  GetItemDataList();
  platform::Forget(SelectTabCategory(CatCharacter));
  return platform::Task<>::Completed();
}

void HalvaneCollectionScreenPresenter::Dispose() {
  // The handlers capture this, so they are removed before the base class takes the screen down.
  clicks_.clear();
  HalvaneBaseScreenPresenter::Dispose();
}

void HalvaneCollectionScreenPresenter::GetItemDataList() {
  itemLists.clear();
  int index = 0;
  for (const auto& [id, shopRow] : *shopBlueprint_) {
    // Counted before the category check, so skipped rows use up a number as well. With shop rows
    // of category "Character", "Item", "Item", the two models get Index 1 and 2, their places in
    // the whole table and not in itemLists.
    const int position = index++;
    const HalvaneItemRecord& itemRow = itemBlueprint_->GetDataById(shopRow.Id);
    if (itemRow.Category != CatItem) continue;
    auto model = std::make_shared<Elements::ItemCollectionItemModel>();
    model->Index = position;
    model->HalvaneItemInventoryData = inventoryDataController_->GetItemData(shopRow.Id, Status::Locked);
    model->Category = CatItem;
    // The callbacks hold the presenter as a plain pointer, so they may run only while it is alive.
    model->OnBuy = [this](const Elements::ItemCollectionItemModelPtr& m) { OnBuyItem(m); };
    model->OnSelected = [this](const Elements::ItemCollectionItemModelPtr& m) { OnSelectedItem(m); };
    model->OnNotEnoughMoney = [this] { OnNotEnoughMoney(); };
    itemLists.push_back(std::move(model));
  }
}

// [SECTION] Tabs

void HalvaneCollectionScreenPresenter::OnClickCharacters() {
  platform::Forget(SelectTabCategory(CatCharacter));
  ConfigBtnStatus(true, false);
}

void HalvaneCollectionScreenPresenter::OnClickItem() {
  platform::Forget(SelectTabCategory(CatItem));
  ConfigBtnStatus(false, true);
}

void HalvaneCollectionScreenPresenter::ConfigBtnStatus(bool isCharacterActive, bool isItemActive) {
  HalvaneCollectionScreenView* view = View();
  if (!view) return;
  if (HalvaneOnOffButton* characters = view->CharactersButton.Get()) characters->SetOnOff(isCharacterActive);
  if (HalvaneOnOffButton* items = view->ItemsButton.Get()) items->SetOnOff(isItemActive);
}

// The tab name is taken by value: the coroutine may still be running when the caller's string is
// gone.
platform::Task<> HalvaneCollectionScreenPresenter::SelectTabCategory(std::string tab) {
  const bool showsItems = tab == CatItem;
  platform::ObjectRef<ItemCollectionAdapter> grid;
  if (HalvaneCollectionScreenView* view = View()) grid = view->ItemCollectionAdapter;
  // Without a view or a grid there is nothing to switch, and the call ends quietly.
  if (!grid) co_return;
  if (showsItems) {
    // A grid starts only while its object is active, so it is shown before
    // it is filled.
    grid->GetGameObject().SetActive(true);
    co_await grid->InitItemAdapter(itemLists, *container_);
    // The grid may have been destroyed while it was being filled, so the reference is tested again
    // before use.
    if (!grid) co_return;
  }
  // For any tab other than "Item" the code comes straight here without waiting, and the grid is
  // hidden with its cells left as they are.
  grid->GetGameObject().SetActive(showsItems);
}

// [SECTION] Buttons

void HalvaneCollectionScreenPresenter::OnClickHome() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}

void HalvaneCollectionScreenPresenter::OnClickWatchAds() {}

void HalvaneCollectionScreenPresenter::OnBuyItem(const Elements::ItemCollectionItemModelPtr& model) {
  // The cell picks its marker from this record, so it has to be Owned before the refresh; the
  // controller is told separately, by item id.
  model->HalvaneItemInventoryData->CurrentStatus = Status::Owned;
  inventoryDataController_->UpdateStatusItemData(model->HalvaneItemInventoryData->Id, Status::Owned);
  RefreshGrid();
}

void HalvaneCollectionScreenPresenter::OnSelectedItem(const Elements::ItemCollectionItemModelPtr& /*model*/) {
  RefreshGrid();
}

void HalvaneCollectionScreenPresenter::OnNotEnoughMoney() {}

void HalvaneCollectionScreenPresenter::RefreshGrid() {
  HalvaneCollectionScreenView* view = View();
  if (!view) return;
  if (ItemCollectionAdapter* grid = view->ItemCollectionAdapter.Get()) grid->ForceUpdateFullVisibleItems();
}

}  // namespace halvane
