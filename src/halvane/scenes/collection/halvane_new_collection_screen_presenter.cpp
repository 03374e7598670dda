/*
 * Runs the collection screen with category tabs, where items are selected, used, bought or won in
 * a random draw. BindData makes the item models, one tab per category row and the starting
 * indices, then opens the first tab. Selecting or using an item writes its index to all models of
 * the category, to be compared with each model's own ItemIndex, and refreshes the grid. Completed
 * purchases, rewarded ads for an item and random draws all go through BuyItemCompleted, which
 * records ownership and passes on to OnUseItem. Ad rewards arrive later, so they first check that
 * the presenter still exists.
 */
#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"

#include <stdexcept>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "halvane/blueprints/halvane_category_item_blueprint.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/extension/halvane_extension.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/collection/item_collection_presenters.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "platform/di/di_container.h"
#include "platform/ui/event_system.h"

namespace halvane {

// The container is kept as a plain pointer and is not owned, so it has to outlive the presenter;
// the other services are shared.
HalvaneNewCollectionScreenPresenter::HalvaneNewCollectionScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<platform::EventSystem> eventSystem,
    std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<corbelin::IScreenManager> screenManager,
    platform::DiContainer& container, std::shared_ptr<HalvaneCategoryItemBlueprint> categoryItemBlueprint,
    std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<HalvaneLevelDataController> levelDataController)
    : HalvaneBaseScreenPresenter(std::move(signalBus)),
      eventSystem_(std::move(eventSystem)),
      logService_(std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      gameAssets_(std::move(gameAssets)),
      screenManager_(std::move(screenManager)),
      container_(&container),
      categoryItemBlueprint_(std::move(categoryItemBlueprint)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventoryDataController_(std::move(inventoryDataController)),
      levelDataController_(std::move(levelDataController)) {}

// [SECTION] Opening

void HalvaneNewCollectionScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneNewCollectionScreen* view = View();
  if (!view) return;
  // Assigning a new view starts from an empty list, so handlers of an earlier one do not stay
  // subscribed.
  clicks_.clear();
  if (platform::Button* home = view->btnHome.Get())
    clicks_.push_back(home->OnClick().Subscribe([this] { platform::Forget(OnClickHomeButton()); }));
  if (platform::Button* addCoin = view->btnAddMoreCoin.Get())
    clicks_.push_back(addCoin->OnClick().Subscribe([this] { OnClickAddMoreCoinButton(); }));
  if (platform::Button* unlock = view->btnUnlockRandom.Get())
    clicks_.push_back(unlock->OnClick().Subscribe([this] { OnClickUnlockRandomButton(); }));
  if (HalvaneCurrencyView* coins = view->coinText.Get()) container_->Inject(*coins);
}

platform::Task<> HalvaneNewCollectionScreenPresenter::BindData() {
  itemCollectionItemModels.clear();
  // The item models have to exist before the next step, which numbers them within their categories
  // and marks the one in use.
  PrePareModel();
  co_await BindDataCollectionForAdapter();
  // Checked before front() is called, which is undefined on an empty vector. The first tab is then
  // opened without waiting, so BindData does not depend on the grid being filled.
  if (topButtonItemModels.empty()) throw std::logic_error("HalvaneNewCollectionScreen: the category table is empty");
  platform::Forget(OnButtonCategorySelected(topButtonItemModels.front()));
}

void HalvaneNewCollectionScreenPresenter::PrePareModel() {
  itemCollectionItemModels.clear();
  const UnlockType unlocked = levelDataController_->UnlockedFeature();
  for (const auto& [id, row] : *itemBlueprint_) {
    std::shared_ptr<HalvaneItemData> record = inventoryDataController_->GetItemData(id, Status::Unlocked);
    const HalvaneShopRecord* shop = record->ShopBlueprintRecord;
    // One shared flag is enough. If SoftCurrency and Ads are unlocked, an item of type Ads is
    // listed and one of type LuckySpin is not. An item without a shop row is left out whatever is
    // unlocked.
    if (!shop || !HasAnyFlag(unlocked, shop->UnlockType)) continue;
    auto model = std::make_shared<ItemCollectionItemModel>();
    // The model shares the record instead of copying it, so what BuyItemCompleted changes is the
    // same object that the controller returned here.
    model->ItemData = record;
    model->OnSelectItem = [this](const ItemCollectionItemModelPtr& m) { OnSelectItem(m); };
    model->OnBuyItem = [this](const ItemCollectionItemModelPtr& m) { OnBuyItem(m); };
    model->OnUseItem = [this](const ItemCollectionItemModelPtr& m) { OnUseItem(m); };
    itemCollectionItemModels.push_back(std::move(model));
  }
}

platform::Task<> HalvaneNewCollectionScreenPresenter::BindDataCollectionForAdapter() {
  currentSelectedCategoryIndex = 0;
  topButtonItemModels.clear();
  std::vector<std::string> categories;
  int position = 0;
  for (const auto& [id, row] : *categoryItemBlueprint_) {
    categories.push_back(id);
    const std::string icon = row.Icon;
    const std::string title = row.Title;
    // Icons are loaded one after another, which keeps the tabs in table order. That order matters:
    // Index below has to equal the row's position, because CurrentCategory finds the category by
    // counting rows.
    const platform::Sprite* sprite = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(icon, true, "");
    auto tab = std::make_shared<TopButtonItemModel>();
    tab->Title = title;
    tab->Icon = platform::BorrowSprite(sprite);
    tab->OnSelected = [this](const TopButtonItemModelPtr& t) { platform::Forget(OnButtonCategorySelected(t)); };
    tab->Index = position++;
    tab->SelectedIndex = 0;
    topButtonItemModels.push_back(std::move(tab));
  }
  for (const std::string& category : categories) {
    const std::vector<ItemCollectionItemModelPtr> models = ModelsOf(category);
    const std::optional<std::string> chosen = inventoryDataController_->GetCurrentItemSelected(category);
    // Slot 0 counts as used when nothing was chosen or the chosen item is not among the models,
    // for instance because its unlock type is not available yet.
    int used = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
      if (chosen && models[i]->ItemData->Id == *chosen) used = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
      // Numbering restarts in each category. With three models and the third one chosen, they get
      // ItemIndex 0, 1 and 2, and all three get 2 as their used and selected index.
      models[i]->ItemIndex = static_cast<int>(i);
      models[i]->IndexItemUsed = used;
      models[i]->IndexItemSelected = used;
    }
  }
  RebindModelData();
  if (HalvaneNewCollectionScreen* view = View()) {
    // Not awaited: the list starts once the view is shown, after the opening.
    if (TopButtonBarAdapter* tabs = view->topButtonBarAdapter.Get())
      platform::Forget(tabs->InitItemAdapter(topButtonItemModels, *container_));
  }
}

platform::Task<> HalvaneNewCollectionScreenPresenter::OnButtonCategorySelected(TopButtonItemModelPtr tab) {
  // Callers do not wait for this coroutine, so it holds the presenter itself until the grid has
  // been filled.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  currentSelectedCategoryIndex = tab->Index;
  // Each tab carries the selected position next to its own Index, so all of them have to change
  // together, the one being left included.
  for (const TopButtonItemModelPtr& model : topButtonItemModels) model->SelectedIndex = currentSelectedCategoryIndex;
  const std::vector<ItemCollectionItemModelPtr> models = CurrentCategoryModels();
  HalvaneNewCollectionScreen* view = View();
  if (view) {
    if (ItemCollectionGridAdapter* grid = view->itemCollectionGridAdapter.Get())
      co_await grid->InitItemAdapter(models, *container_);
  }
  // Fetched again because the plain pointer from before the wait may no longer be valid; the view
  // can close while the grid fills.
  view = View();
  if (!view) co_return;
  if (TopButtonBarAdapter* tabs = view->topButtonBarAdapter.Get()) tabs->ForceUpdateFullVisibleItems();
  // The random unlock button stays only while the category has something left to win. It is hidden
  // when every item is held and also when the category has no models.
  bool anyMissing = false;
  for (const ItemCollectionItemModelPtr& model : models)
    anyMissing = anyMissing || !inventoryDataController_->HasItem(model->ItemData->Id);
  if (platform::Button* unlock = view->btnUnlockRandom.Get()) unlock->GetGameObject().SetActive(anyMissing);
}

void HalvaneNewCollectionScreenPresenter::Dispose() {
  randomTimerDispose.Dispose();
  HalvaneBaseScreenPresenter::Dispose();
}

// [SECTION] Categories

std::string HalvaneNewCollectionScreenPresenter::CurrentCategory() const {
  // Walks the category table in the order used to number the tabs: index 1 gives the id of the
  // second row. An index past the end, or an empty table, gives an empty string.
  int position = 0;
  for (const auto& [id, row] : *categoryItemBlueprint_) {
    if (position++ == currentSelectedCategoryIndex) return id;
  }
  return {};
}

std::vector<ItemCollectionItemModelPtr> HalvaneNewCollectionScreenPresenter::ModelsOf(const std::string& category) const {
  // Returns shared pointers in the order of itemCollectionItemModels, so callers change the real
  // models, and a model's place in the result is its ItemIndex. An item without a blueprint row
  // belongs to no category and is skipped.
  std::vector<ItemCollectionItemModelPtr> models;
  for (const ItemCollectionItemModelPtr& model : itemCollectionItemModels) {
    const HalvaneItemRecord* row = model->ItemData->ItemBlueprintRecord;
    if (row && row->Category == category) models.push_back(model);
  }
  return models;
}

std::vector<ItemCollectionItemModelPtr> HalvaneNewCollectionScreenPresenter::CurrentCategoryModels() const {
  return ModelsOf(CurrentCategory());
}

void HalvaneNewCollectionScreenPresenter::RefreshGrid() {
  HalvaneNewCollectionScreen* view = View();
  if (!view) return;
  if (ItemCollectionGridAdapter* grid = view->itemCollectionGridAdapter.Get()) grid->ForceUpdateFullVisibleItems();
}

// [SECTION] Cell actions

void HalvaneNewCollectionScreenPresenter::OnSelectItem(const ItemCollectionItemModelPtr& model) {
  // The whole category is written, not just the clicked model, so that the previous choice loses
  // its mark. Picking the third of four items gives all four the selected index 2, while the used
  // index stays as it was.
  for (const ItemCollectionItemModelPtr& m : CurrentCategoryModels()) m->IndexItemSelected = model->ItemIndex;
  OnSelectedItem(model->ItemData);
  RefreshGrid();
}

void HalvaneNewCollectionScreenPresenter::OnUseItem(const ItemCollectionItemModelPtr& model) {
  std::shared_ptr<HalvaneItemData> stored;
  // Ownership is asked of the controller, not of the model, so only an item stored there as Owned
  // can be used. BuyItemCompleted therefore has to store it before it calls this method.
  if (!inventoryDataController_->TryGetItemData(model->ItemData->Id, stored) || stored->CurrentStatus != Status::Owned)
    return;
  for (const ItemCollectionItemModelPtr& m : CurrentCategoryModels()) {
    m->IndexItemUsed = model->ItemIndex;
    m->IndexItemSelected = model->ItemIndex;
  }
  // BindDataCollectionForAdapter reads the chosen item of each category back from the controller,
  // so the choice is reported there as well as in the models.
  inventoryDataController_->UpdateCurrentSelectedItem(CurrentCategory(), model->ItemData->Id);
  OnUsedItem(model->ItemData);
  RefreshGrid();
}

void HalvaneNewCollectionScreenPresenter::OnBuyItem(const ItemCollectionItemModelPtr& model) {
  const HalvaneShopRecord* shop = model->ItemData->ShopBlueprintRecord;
  // A missing shop row is treated as None, and nothing is bought.
  const UnlockType type = shop ? shop->UnlockType : UnlockType::None;
  // Compares the whole value and does not test single flags. A combination of flags that has no
  // case of its own ends in the default branch and throws.
  switch (type) {
    case UnlockType::None:
    case UnlockType::Progression:
    case UnlockType::Gift:
    case UnlockType::All:
      return;
    case UnlockType::SoftCurrency:
      BuyWithSoftCurrency(model);
      return;
    case UnlockType::Ads:
      BuyWithAds(model);
      return;
    case UnlockType::DailyReward:
      BuyWithDailyReward(model);
      return;
    case UnlockType::LuckySpin:
      BuyWithLuckySpin(model);
      return;
    default:
      throw std::out_of_range("UnlockType");
  }
}

void HalvaneNewCollectionScreenPresenter::BuyWithAds(const ItemCollectionItemModelPtr& model) {
  // The ad may end after this screen has gone with its scene.
  adServiceWrapper_->ShowRewardedAd(placement, [this, weak = weak_from_this(), model] {
    // The handler owns the model through its captured pointer, so the item is still there however
    // long the ad runs.
    if (weak.lock()) BuyItemCompleted(model);
  });
}

void HalvaneNewCollectionScreenPresenter::BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model,
                                                              std::function<void()> onFail) {
  const HalvaneShopRecord* shop = model->ItemData->ShopBlueprintRecord;
  if (!shop) return;
  const int current = inventoryDataController_->GetCurrencyValue(shop->CurrencyID);
  // A balance equal to the price is enough: at a price of 100, 100 coins buy the item, while 99
  // lead to the log entry and onFail.
  if (current >= shop->Price) {
    // Coins and item in one write.
    corbelin::SaveChangeScope purchase("the purchase of item " + model->ItemData->Id);
    // Both this and BuyItemCompleted have to stay inside the block of the save scope above; moved
    // out of it, either change would no longer be part of that scope. The price is passed as a
    // negative amount.
    platform::Forget(inventoryDataController_->AddCurrency(-shop->Price, shop->CurrencyID));
    BuyItemCompleted(model);
    return;
  }
  logService_->Log("Not Enough " + shop->CurrencyID + "\nCurrent: " + std::to_string(current) +
                       ", Needed: " + std::to_string(shop->Price),
                   corbelin::LogLevel::LOG);
  // The callback is optional; calling an empty std::function would throw.
  if (onFail) onFail();
}

void HalvaneNewCollectionScreenPresenter::BuyItemCompleted(const ItemCollectionItemModelPtr& model) {
  std::shared_ptr<HalvaneItemData>& record = model->ItemData;
  // Each call takes off one step. Starting from 3, the first two calls leave 2 and 1 and return,
  // and the third reaches 0 and grants the item. A count that starts at 1 or below grants it on
  // the first call.
  --record->RemainingAdsProgress;
  if (record->RemainingAdsProgress > 0) return;
  // Has to come before OnUseItem, which returns without doing anything unless the controller
  // reports the item as Owned.
  inventoryDataController_->SetOwnedItemData(record, true);
  OnUseItem(model);
}

void HalvaneNewCollectionScreenPresenter::OnRandomItemComplete(const ItemCollectionItemModelPtr& /*model*/) {}
void HalvaneNewCollectionScreenPresenter::RebindModelData() {}
void HalvaneNewCollectionScreenPresenter::OnUsedItem(const std::shared_ptr<HalvaneItemData>& /*itemData*/) {}
void HalvaneNewCollectionScreenPresenter::OnSelectedItem(const std::shared_ptr<HalvaneItemData>& /*itemData*/) {}
void HalvaneNewCollectionScreenPresenter::BuyWithDailyReward(const ItemCollectionItemModelPtr& /*model*/) {}
void HalvaneNewCollectionScreenPresenter::BuyWithLuckySpin(const ItemCollectionItemModelPtr& /*model*/) {}

// [SECTION] Screen buttons

platform::Task<> HalvaneNewCollectionScreenPresenter::OnClickHomeButton() {
  co_await screenManager_->OpenScreen<HalvaneHomeTapToPlayScreenPresenter>();
}

void HalvaneNewCollectionScreenPresenter::OnClickAddMoreCoinButton() {
  adServiceWrapper_->ShowRewardedAd(placement, [this, weak = weak_from_this()] {
    if (weak.lock()) platform::Forget(AddMoreCoin());
  });
}

platform::Task<> HalvaneNewCollectionScreenPresenter::AddMoreCoin() {
  // Started without being awaited, so the coroutine keeps the presenter alive until the coins have
  // been added.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Stays null when the view or the button is gone, or when the button's transform is not a
  // RectTransform; the coins are added in each of these cases.
  platform::RectTransform* from = nullptr;
  if (HalvaneNewCollectionScreen* view = View()) {
    if (platform::Button* button = view->btnAddMoreCoin.Get())
      from = dynamic_cast<platform::RectTransform*>(&button->GetTransform());
  }
  co_await inventoryDataController_->AddCurrency(CoinAddAmount(), "Coin", from);
  // Runs after the wait and looks up the view anew, so a screen closed in the meantime is simply
  // skipped.
  RefreshGrid();
}

void HalvaneNewCollectionScreenPresenter::OnClickUnlockRandomButton() {
  adServiceWrapper_->ShowRewardedAd(placement, [this, weak = weak_from_this()] {
    // The ad can end after the presenter has gone; the weak pointer is then empty and no draw
    // starts.
    if (weak.lock()) RandomUnlock();
  });
}

void HalvaneNewCollectionScreenPresenter::SetInputEnabled(bool enabled) {
  if (eventSystem_) eventSystem_->SetEnabled(enabled);
}

void HalvaneNewCollectionScreenPresenter::RandomUnlock() {
  // Input is off for the whole draw, so the player cannot switch tabs or buy during it. Each way
  // out has to turn it on again: the empty case, the normal end and the exception path.
  SetInputEnabled(false);
  std::vector<ItemCollectionItemModelPtr> candidates;
  for (const ItemCollectionItemModelPtr& model : CurrentCategoryModels()) {
    // Only items the player does not hold take part, so the draw cannot land on one already won.
    if (!inventoryDataController_->HasItem(model->ItemData->Id)) candidates.push_back(model);
  }
  // Nothing to draw: nothing is unlocked and input comes back at once.
  if (candidates.empty()) {
    SetInputEnabled(true);
    return;
  }
  // ItemIndex starts at 0, so -1 matches no model and the old selection disappears before the draw
  // begins.
  for (const ItemCollectionItemModelPtr& model : itemCollectionItemModels) model->IndexItemSelected = -1;
  // Each tick moves the mark to the current pick. Only candidates are written, so the other models
  // keep -1 and stay unmarked. The list is captured by value because the callback outlives this
  // method.
  auto everyCycle = [this, candidates](const ItemCollectionItemModelPtr& pick) {
    for (const ItemCollectionItemModelPtr& m : candidates) m->IndexItemSelected = pick->ItemIndex;
    RefreshGrid();
  };
  auto onComplete = [this, candidates](const ItemCollectionItemModelPtr& winner) {
    for (const ItemCollectionItemModelPtr& m : candidates) m->IndexItemSelected = winner->ItemIndex;
    // Granting the item may throw. Without the catch, the exception would skip the last line and
    // leave input switched off; it is passed on once input is back.
    try {
      OnRandomItemComplete(winner);
      BuyItemCompleted(winner);
    } catch (...) {
      SetInputEnabled(true);
      throw;
    }
    SetInputEnabled(true);
  };
  // With a single candidate the outcome is already certain, so the draw has a duration of its own.
  const float seconds = candidates.size() == 1 ? kSingleCandidateRouletteSeconds : kRouletteSeconds;
  HalvaneExtension::GachaItemWithTimer<ItemCollectionItemModelPtr>(candidates, rouletteTimer_, onComplete, everyCycle,
                                                                   seconds, kRouletteTickSeconds, -1);
}

}  // namespace halvane
