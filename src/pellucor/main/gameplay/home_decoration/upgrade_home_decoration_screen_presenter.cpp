/*
 * Runs the upgrade screen from filling its grid to paying for an item. PrepareModel asks
 * GetMinLevelItem for one model per category, InitAdapter gives the list to the grid, and a cell
 * presenter fills its view in stages as texts and sprites arrive. A click travels from the view's
 * callback through the model's OnBuyItem to the coin or ad path; both end in OnBuyItemCompleted,
 * which grants the item, signals the room and rebuilds the grid. Since the screen can close during
 * a wait, the purchase path keeps the presenter alive and the cell path checks an alive token.
 */
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "pellucor/main/gameplay/home_decoration/decoration_rungs.h"
#include "pellucor/main/ui/shop/soft_currency_payment.h"
#include "pellucor/main/ui/shop/unlock_type_dispatch.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

// [SECTION] Grid cell

void UpgradeDecorationItemView::Awake() {
  // The copy constructor takes over the template's references, so they are re-aimed before the
  // subscriptions below; otherwise the clicks would be wired to the template's buttons.
  btnBuyCoin = RebindInContent(btnBuyCoin, *this);
  btnBuyAds = RebindInContent(btnBuyAds, *this);
  dailyRewardObj = RebindInContent(dailyRewardObj, *this);
  imgItem = RebindInContent(imgItem, *this);
  imgBorderItem = RebindInContent(imgBorderItem, *this);
  priceText = RebindInContent(priceText, *this);
  titleText = RebindInContent(titleText, *this);
  levelText = RebindInContent(levelText, *this);
  notifyObj = RebindInContent(notifyObj, *this);
  // Wired once for the view's life; presenters only swap the callbacks.
  if (platform::Button* button = btnBuyCoin.Get()) {
    clicks_.Add(button->OnClick().Subscribe([this] {
      if (!OnBuyCoin) return;
      // Runs a copy because a purchase rebuilds the grid, and BindAsync or Dispose may then
      // replace or clear OnBuyCoin while it is still executing, destroying the captured model
      // under it. The ad button does the same.
      const std::function<void()> action = OnBuyCoin;
      action();
    }));
  }
  if (platform::Button* button = btnBuyAds.Get()) {
    clicks_.Add(button->OnClick().Subscribe([this] {
      if (!OnBuyAds) return;
      const std::function<void()> action = OnBuyAds;
      action();
    }));
  }
}

UpgradeDecorationItemPresenter::UpgradeDecorationItemPresenter(
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : UIItemPresenter(gameAssets),
      gameAssets_(std::move(gameAssets)),
      categoryBlueprint_(std::move(categoryBlueprint)),
      inventoryDataController_(std::move(inventoryDataController)),
      localizationSystem_(std::move(localizationSystem)) {}

void UpgradeDecorationItemPresenter::BindData(const UpgradeDecorationItemModel& model) { BindAsync(model).Forget(); }

platform::Task<std::shared_ptr<const platform::Sprite>> UpgradeDecorationItemPresenter::LoadSprite(std::string key) {
  const std::shared_ptr<corbelin::IGameAssets> assets = gameAssets_;
  try {
    const platform::AsyncOperationHandle<platform::Sprite> load = assets->LoadAssetAsync<platform::Sprite>(key, true, "");
    platform::Sprite* sprite = co_await load;
    // The result points at the sprite but shares ownership of the load operation, so the operation
    // lives as long as an image holds the sprite.
    if (sprite) co_return std::shared_ptr<const platform::Sprite>(load.Operation(), sprite);
  } catch (const std::exception&) {
    // A cell without its picture still sells its item.
  }
  co_return nullptr;
}

// Takes the model by value because the caller's reference may not last through the waits. Buttons,
// price and level are set before the first wait; title, icon, border and marker follow in that
// order.
platform::Task<> UpgradeDecorationItemPresenter::BindAsync(UpgradeDecorationItemModel model) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  const platform::ObjectRef<UpgradeDecorationItemView> view = View();
  const halvane::HalvaneItemRecord* itemRow = model.ItemRecord();
  const halvane::HalvaneShopRecord* shopRow = model.ShopRecord();
  // An item row implies that ItemData is set, which makes the status read below valid.
  if (!view.Get() || !itemRow) co_return;
  const halvane::Status status = model.ItemData->CurrentStatus;
  // An item without a shop row counts as None, so it gets neither a buy button nor the daily
  // reward badge.
  const halvane::UnlockType type = shopRow ? shopRow->UnlockType : halvane::UnlockType::None;
  const bool isAds = status == halvane::Status::Unlocked && type == halvane::UnlockType::Ads;
  const bool isCoin = status == halvane::Status::Unlocked && type == halvane::UnlockType::SoftCurrency;
  UpgradeDecorationItemView* cell = view.Get();
  // Captures its own copy of the model, so the cell keeps buying the item it shows even after the
  // screen clears its model list.
  const auto buy = [model] {
    if (model.OnBuyItem) model.OnBuyItem(model);
  };
  cell->OnBuyAds = buy;
  cell->OnBuyCoin = buy;
  if (platform::GameObject* badge = cell->dailyRewardObj.Get()) {
    badge->SetActive(status == halvane::Status::Unlocked && type == halvane::UnlockType::DailyReward);
  }
  // A model without OnBuyItem is one at the top of its ladder; both buttons are then hidden
  // whatever the unlock type.
  const bool canBuy = static_cast<bool>(model.OnBuyItem);
  if (platform::Button* ads = cell->btnBuyAds.Get()) ads->GetGameObject().SetActive(isAds && canBuy);
  if (platform::Button* coin = cell->btnBuyCoin.Get()) coin->GetGameObject().SetActive(isCoin && canBuy);
  if (platform::Text* price = cell->priceText.Get()) price->SetText(std::to_string(shopRow ? shopRow->Price : 0));
  if (platform::Text* level = cell->levelText.Get()) {
    // Rung 3 reads "Level 3"; a model without a level row reads "Level 0".
    level->SetText(fmt::format("{}{}", LevelTextPrefix, model.LevelRecord ? model.LevelRecord->ItemLevel : 0));
  }
  const std::string title = co_await localization->ConvertToLocaleLanguage(itemRow->Category);
  platform::ThrowIfEnded(alive, "UpgradeDecorationItemPresenter");
  // During the wait the cell may have been destroyed or this presenter given another view, so the
  // text is written only if the view from the start is still the current one. The same test
  // follows each later load.
  if (UpgradeDecorationItemView* shown = view.Get(); shown && View() == shown) {
    if (platform::Text* text = shown->titleText.Get()) text->SetText(title);
  }
  const UpgradeDecorationCategoryRecord* category = categoryBlueprint_->TryGetValue(itemRow->Category);
  if (category) {
    const std::shared_ptr<const platform::Sprite> icon = co_await LoadSprite(category->Icon);
    platform::ThrowIfEnded(alive, "UpgradeDecorationItemPresenter");
    UpgradeDecorationItemView* shown = view.Get();
    if (shown && View() == shown && icon) {
      if (platform::Image* image = shown->imgItem.Get()) image->SetSprite(icon);
    }
  }
  // The key is the prefix plus the category: a category "sofa" would load "border_sofa".
  const std::shared_ptr<const platform::Sprite> border =
      co_await LoadSprite(std::string(BorderItemPrefixId) + itemRow->Category);
  platform::ThrowIfEnded(alive, "UpgradeDecorationItemPresenter");
  UpgradeDecorationItemView* shown = view.Get();
  if (!shown || View() != shown) co_return;
  if (border) {
    if (platform::Image* image = shown->imgBorderItem.Get()) image->SetSprite(border);
  }
  // isCoin can be true only with a shop row, so reading the price here is valid. The balance may
  // equal the price: at a price of 100, a balance of 100 shows the marker and 99 does not.
  if (isAds || (isCoin && inventoryDataController_->GetCurrencyValue(shopRow->CurrencyID) >= shopRow->Price)) {
    ShowNotify();
  }
}

void UpgradeDecorationItemPresenter::ShowNotify() {
  UpgradeDecorationItemView* view = View();
  platform::GameObject* marker = view ? view->notifyObj.Get() : nullptr;
  if (!marker) return;
  notifying_ = true;
  ExtensionMethods::PlayScaleAnimation(marker->GetTransform(), ScaleFactor, AnimDuration, platform::Ease::OutQuad,
                                       platform::LoopType::Yoyo);
  ExtensionMethods::PlayLocalMoveAnimation(marker->GetTransform(), moveDirection_, MoveDistance, AnimDuration,
                                           platform::Ease::OutSine, platform::LoopType::Yoyo);
}

void UpgradeDecorationItemPresenter::Dispose() {
  // Kept in a local because the marker is still needed after the base class's Dispose. Clearing
  // the callbacks first leaves the permanently wired buttons with nothing to run.
  UpgradeDecorationItemView* view = View();
  if (view) {
    view->OnBuyCoin = nullptr;
    view->OnBuyAds = nullptr;
  }
  UIItemPresenter::Dispose();
  if (view) {
    if (platform::GameObject* marker = view->notifyObj.Get()) platform::KillTweens(marker->GetTransform(), false);
  }
  notifying_ = false;
}

void UpgradeDecorationItemGridAdapter::Awake() {
  // The grid's scroll view points at the template's content: aim both at
  // the copy's own (the grid's first child).
  if (GetTransform().ChildCount() == 0) return;
  // The count check above keeps this index valid. Whatever sits first under the grid becomes the
  // content, so the order of its children matters.
  auto* content = dynamic_cast<platform::RectTransform*>(&GetTransform().GetChild(0));
  if (platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>()) scroll->SetContent(content);
  Parameters().SetContent(content);
}

// [SECTION] Screen

void UpgradeDecorationScreenView::AwakeEngineEvent() {
  PellucorBaseScreenView::AwakeEngineEvent();
  // Has to happen before OnViewReady subscribes through HomeButton() and InitAdapter fetches the
  // grid, or both would reach the template's objects.
  homeButton = corbelin::ReaimAtCopy(homeButton, GetGameObject());
  upgradeItemGridAdapter = corbelin::ReaimAtCopy(upgradeItemGridAdapter, GetGameObject());
}

UpgradeHomeDecorationScreenPresenter::UpgradeHomeDecorationScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<UpgradeDecorationItemLevelBlueprint> itemLevelBlueprint,
    std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryBlueprint,
    std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint, std::shared_ptr<TransitionManager> transitionManager,
    std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : QuitToHomeScreenPresenter(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider),
                                container, std::move(transitionManager)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      logService_(std::move(logService)),
      itemLevelBlueprint_(std::move(itemLevelBlueprint)),
      categoryBlueprint_(std::move(categoryBlueprint)),
      itemBlueprint_(std::move(itemBlueprint)),
      gameAssets_(std::move(gameAssets)) {}

void UpgradeHomeDecorationScreenPresenter::OnViewReady() {
  QuitToHomeScreenPresenter::OnViewReady();
  if (UpgradeDecorationScreenView* view = View()) {
    if (platform::Button* home = view->HomeButton()) homeClicked_ = home->OnClick().Subscribe([this] { OnClickHome(); });
  }
  // PrepareModel passes this name to the preload, so it must be set before BindData runs.
  targetSceneName_ = corbelin::CurrentScene::Name;
}

platform::Task<> UpgradeHomeDecorationScreenPresenter::BindData() {
  // Members are used again after each wait, so the coroutine holds the presenter until it ends.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<TransitionManager> transitions = Transitions();
  QuitToHomeScreenPresenter::BindData().Forget();
  co_await ReloadAdapter();
  // Sent while the transition still covers the screen. It only fires signals and does not wait for
  // the room's objects to load.
  ShowCurrentItem();
  co_await transitions->HideTransition();
}

platform::Task<> UpgradeHomeDecorationScreenPresenter::ReloadAdapter() {
  // The models must be rebuilt first, since InitAdapter hands over the list as it stands.
  PrepareModel();
  co_await InitAdapter();
}

platform::Task<> UpgradeHomeDecorationScreenPresenter::InitAdapter() {
  UpgradeDecorationScreenView* view = View();
  UpgradeDecorationItemGridAdapter* grid = view ? view->UpgradeItemGridAdapter() : nullptr;
  std::shared_ptr<platform::DiContainer> container = SceneContainer();
  // This function is no coroutine, so with nothing to fill it returns a finished task that
  // ReloadAdapter can await like the other.
  if (!grid || !container) return platform::Task<>::Completed();
  return grid->InitItemAdapter(upgradeDecorationItemModels_, *container);
}

void UpgradeHomeDecorationScreenPresenter::PrepareModel() {
  upgradeDecorationItemModels_.clear();
  for (const auto& [id, category] : *categoryBlueprint_) {
    upgradeDecorationItemModels_.push_back(GetMinLevelItem(id));
    const halvane::HalvaneItemRecord* row = upgradeDecorationItemModels_.back().ItemRecord();
    // The room's objects are keyed by item id, which is also what is preloaded.
    if (row) gameAssets_->PreloadAsync<platform::GameObject>(targetSceneName_, std::vector<std::string>{row->Id});
  }
}

void UpgradeHomeDecorationScreenPresenter::ShowCurrentItem() {
  for (const auto& [id, category] : *categoryBlueprint_) {
    // A category without a selection fires nothing and its slot stays as it is. One with a
    // selection needs a slot in the room, since ShowItem fails for an unknown category.
    if (const std::optional<std::string> selected = InventoryDataController()->GetCurrentItemSelected(id)) {
      SignalBus().Fire(ShowDecorationItemSignal{id, *selected});
    }
  }
}

UpgradeDecorationItemModel UpgradeHomeDecorationScreenPresenter::GetMinLevelItem(const std::string& category) {
  const std::optional<std::string> selected = InventoryDataController()->GetCurrentItemSelected(category);
  // With the rung 2 item chosen this is 2 and the search below looks for rung 3; with none chosen
  // it is 0 and rung 1 is offered. If nothing lies above, the chosen item itself is returned
  // without OnBuyItem.
  const int currentLevel = CurrentDecorationRung(*InventoryDataController(), *itemLevelBlueprint_, category);
  const UpgradeDecorationItemLevelRecord* next =
      FindNextDecorationRung(*itemBlueprint_, *itemLevelBlueprint_, category, currentLevel);
  UpgradeDecorationItemModel model;
  if (next) {
    model.LevelRecord = next;
    model.ItemData = InventoryDataController()->GetItemData(next->Id, halvane::Status::Locked);
    model.OnBuyItem = [this](const UpgradeDecorationItemModel& m) { OnBuyItem(m); };
    return model;
  }
  // With no next rung and no chosen item there is nothing the cell could show.
  if (!selected || selected->empty()) {
    throw std::out_of_range("The decoration category " + category + " has neither a chosen item nor a first rung");
  }
  model.LevelRecord = &itemLevelBlueprint_->GetDataById(*selected);
  model.ItemData = InventoryDataController()->GetItemData(*selected, halvane::Status::Locked);
  return model;
}

void UpgradeHomeDecorationScreenPresenter::OnBuyItem(const UpgradeDecorationItemModel& model) {
  const halvane::HalvaneShopRecord* shopRow = model.ShopRecord();
  if (!shopRow) return;
  // The lambdas only refer to model, so they are valid only during this call. Whatever lasts
  // longer takes its own copy: BuyWithCoinAsync as a parameter, the ad callback as a capture.
  DispatchPurchase(shopRow->UnlockType, [this, &model] { OnBuyWithCoin(model); },
                   [this, &model] { OnBuyWithAds(model); });
}

void UpgradeHomeDecorationScreenPresenter::OnBuyWithCoin(const UpgradeDecorationItemModel& model) {
  BuyWithCoinAsync(model).Forget();
}

platform::Task<> UpgradeHomeDecorationScreenPresenter::BuyWithCoinAsync(UpgradeDecorationItemModel model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Named first: a temporary holding a shared pointer inside a co_await
  // expression is released twice by this compiler.
  const SoftCurrencyPaymentOptions options{logService_, true};
  // Coins and decoration in one write; the payment is done before it
  // returns and the grant before its first wait, so the scope spans no wait.
  corbelin::SaveChangeScope purchase("the purchase of a decoration");
  // Relies on OnBuyItem having checked the shop row; a direct caller of OnBuyWithCoin must pass a
  // model that has one. An unpaid purchase grants nothing.
  const bool paid = co_await PayWithSoftCurrency(*InventoryDataController(), *Provider(), *model.ShopRecord(), options);
  if (paid) OnBuyItemCompleted(model).Forget();
}

void UpgradeHomeDecorationScreenPresenter::OnBuyWithAds(const UpgradeDecorationItemModel& model) {
  const std::string placement(RewardPlacement::Decoration);
  if (!adServiceWrapper_->IsRewardedAdReady(placement)) {
    Provider()->ShowNotify(std::string(NotifyId::AdsNotAvailable), true).Forget();
    return;
  }
  // A weak pointer lets the ad callback wait without keeping a closed screen alive, and this is
  // used only while the presenter still exists. OnBuyItemCompleted then takes a strong reference
  // for its own wait.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowRewardedAd(placement, [this, weak, model] {
    if (!weak.expired()) OnBuyItemCompleted(model).Forget();
  }, {});
}

void UpgradeHomeDecorationScreenPresenter::OnSelectItem(const UpgradeDecorationItemModel&) {}

platform::Task<> UpgradeHomeDecorationScreenPresenter::OnBuyItemCompleted(UpgradeDecorationItemModel model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // The grant comes first because ReloadAdapter works out the next rung from the inventory: once
  // the rung 3 item is the chosen one, the rebuilt cell offers rung 4.
  InventoryDataController()->SetOwnedItemData(model.ItemData, true);
  OnSelectItem(model);
  if (const halvane::HalvaneItemRecord* row = model.ItemRecord()) {
    // The room's controller receives this, swaps the object in the category's slot and plays the
    // upgrade effect.
    SignalBus().Fire(ShowDecorationItemSignal{row->Category, model.ItemData->Id});
  }
  co_await ReloadAdapter();
}

}  // namespace pellucor
