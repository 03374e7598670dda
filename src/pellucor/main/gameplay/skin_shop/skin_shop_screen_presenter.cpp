/*
 * Runs the skin shop screen: paging through the cat skins, previewing each one, selecting and
 * buying. The screen presenter builds one model per skin and keeps an index into that list; moving
 * the index fires ShowSkinSignal and binds the model to the buy area. The buy area decides from
 * status and unlock type which controls show, and sends taps back through the model's OnBuy and
 * OnSelect. A purchase by coins or by ad ends in GrantAsync, which marks the skin as owned and
 * binds the same item again.
 */
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"

#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "pellucor/main/ui/shop/soft_currency_payment.h"
#include "pellucor/main/ui/shop/unlock_type_dispatch.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/image.h"

namespace pellucor {

namespace {

void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the whole game object of a component, not just the component. For a GameObject pointer
// the plain overload above is chosen.
template <class T>
void SetShown(T* component, bool shown) {
  if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

// [SECTION] Buy area

void ShopBuyButtonView::Awake() {
  // The references are rebound first, since the subscriptions below must go to this copy's own
  // buttons.
  selectedObj = RebindInContent(selectedObj, *this);
  dailyRewardObj = RebindInContent(dailyRewardObj, *this);
  selectButton = RebindInContent(selectButton, *this);
  buyButton = RebindInContent(buyButton, *this);
  adsButton = RebindInContent(adsButton, *this);
  priceText = RebindInContent(priceText, *this);
  itemNameText = RebindInContent(itemNameText, *this);
  if (platform::Button* button = selectButton.Get()) clicks_.Add(button->OnClick().Subscribe([this] { OnSelect(); }));
  if (platform::Button* button = buyButton.Get()) clicks_.Add(button->OnClick().Subscribe([this] { OnBuyItem(); }));
  // Both buttons share one handler; the way to pay is picked later, in OnClickBuy, from the shop
  // row's unlock type.
  if (platform::Button* button = adsButton.Get()) clicks_.Add(button->OnClick().Subscribe([this] { OnBuyItem(); }));
}

void ShopBuyButtonView::OnSelect() {
  if (!SelectItemAction) return;
  // The action is copied because running it can replace SelectItemAction: OnSelectItem binds the
  // item again, and BindData assigns a new one. Without the copy the closure, and the model it
  // passes by reference, could be destroyed while in use.
  const std::function<void()> action = SelectItemAction;
  action();
}

void ShopBuyButtonView::OnBuyItem() {
  if (!BuyItemAction) return;
  // Copied for the same reason as in OnSelect: a purchase can end in a new bind that replaces
  // BuyItemAction.
  const std::function<void()> action = BuyItemAction;
  action();
}

platform::Task<> ShopBuyButtonPresenter::BindData(ShopBuyButtonModel model) {
  const std::shared_ptr<halvane::HalvaneInventoryDataController> inventory = inventoryDataController_;
  const std::shared_ptr<const bool> alive = alive_.Token();
  // The flag is tested before view_, so an ended presenter is not read. Its end also stops the
  // wait, and the next line then throws.
  auto hasView = [this, alive] { return !*alive || view_.Get() != nullptr; };
  co_await platform::WaitUntil(hasView);
  platform::ThrowIfEnded(alive, "ShopBuyButtonPresenter");
  ShopBuyButtonView* view = view_.Get();
  if (!view || !model.ItemData) co_return;
  // Each closure holds its own copy of the model, so a tap acts on the item bound here even after
  // the screen's list changes.
  view->BuyItemAction = [model] {
    if (model.OnBuy) model.OnBuy(model);
  };
  view->SelectItemAction = [model] {
    if (model.OnSelect) model.OnSelect(model);
  };
  const halvane::Status status = model.ItemData->CurrentStatus;
  const halvane::HalvaneShopRecord* shopRow = model.ShopRecord();
  const halvane::UnlockType type = shopRow ? shopRow->UnlockType : halvane::UnlockType::None;
  // Locked and Unlocked are treated alike. A Locked skin with unlock type Ads shows the ads button
  // and neither price nor buy button; once Owned it shows the select button instead.
  const bool forSale = status == halvane::Status::Unlocked || status == halvane::Status::Locked;
  const bool byCoins = forSale && type == halvane::UnlockType::SoftCurrency;
  SetShown(view->dailyRewardObj.Get(), forSale && type == halvane::UnlockType::DailyReward);
  SetShown(view->adsButton.Get(), forSale && type == halvane::UnlockType::Ads);
  SetShown(view->selectButton.Get(), status == halvane::Status::Owned);
  SetShown(view->buyButton.Get(), byCoins);
  const halvane::HalvaneItemRecord* itemRow = model.ItemRecord();
  const std::optional<std::string> selected =
      itemRow ? inventory->GetCurrentItemSelected(itemRow->Category) : std::nullopt;
  // Tested apart from the status, so an owned skin in use shows both the mark and the select
  // button.
  SetShown(view->selectedObj.Get(), selected && *selected == model.ItemData->Id);
  SetShown(view->priceText.Get(), byCoins);
  if (platform::Text* name = view->itemNameText.Get()) name->SetText(itemRow ? itemRow->Name : std::string());
  if (platform::Text* price = view->priceText.Get()) {
    // A missing shop row or a price of 0 leaves the text empty rather than showing "0".
    price->SetText(shopRow && shopRow->Price != 0 ? fmt::format("{}", shopRow->Price) : std::string());
  }
}

// [SECTION] Screen

void SkinShopScreenView::AwakeEngineEvent() {
  PellucorBaseScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  shopBuyButtonView = corbelin::ReaimAtCopy(shopBuyButtonView, self);
  homeButton = corbelin::ReaimAtCopy(homeButton, self);
  prevButton = corbelin::ReaimAtCopy(prevButton, self);
  nextButton = corbelin::ReaimAtCopy(nextButton, self);
}

SkinShopScreenPresenter::SkinShopScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<TransitionManager> transitionManager)
    : QuitToHomeScreenPresenter(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider),
                                container, std::move(transitionManager)),
      adServices_(std::move(adServices)),
      logService_(std::move(logService)) {}

void SkinShopScreenPresenter::OnViewReady() {
  QuitToHomeScreenPresenter::OnViewReady();
  SkinShopScreenView* view = View();
  if (!view) return;
  // Without a scene container there is no buy area presenter, and BindCurrentItem then updates
  // just the arrows.
  if (std::shared_ptr<platform::DiContainer> container = SceneContainer()) {
    shopBuyButtonPresenter_ = container->Instantiate<ShopBuyButtonPresenter>();
    shopBuyButtonPresenter_->SetView(view->shopBuyButtonView.Get());
  }
  PrepareModel();
  if (platform::Button* home = view->homeButton.Get()) clicks_.Add(home->OnClick().Subscribe([this] { OnClickHome(); }));
  if (platform::Button* next = view->nextButton.Get()) clicks_.Add(next->OnClick().Subscribe([this] { OnClickNext(); }));
  if (platform::Button* prev = view->prevButton.Get()) clicks_.Add(prev->OnClick().Subscribe([this] { OnClickPrev(); }));
}

void SkinShopScreenPresenter::PrepareModel() {
  // Cleared first so that a second call does not list each skin twice. The order of the list is
  // the paging order.
  shopBuyButtonModels_.clear();
  const std::string category(ShopCategoryId::CatSkin);
  for (const auto& skin : InventoryDataController()->GetAllItemWithOrder(category, halvane::UnlockType::All)) {
    ShopBuyButtonModel model;
    model.ItemData = InventoryDataController()->GetItemData(skin->Id, halvane::Status::Locked);
    model.OnBuy = [this](const ShopBuyButtonModel& m) { OnClickBuy(m); };
    model.OnSelect = [this](const ShopBuyButtonModel& m) { OnSelectItem(m); };
    shopBuyButtonModels_.push_back(std::move(model));
  }
}

// Blocks taps through the button's image and leaves its interactable state alone, because
// BindCurrentItem uses that state for the ends of the list.
void SkinShopScreenPresenter::SetTakesTouches(platform::Button* button, bool takes) {
  if (!button) return;
  if (platform::Image* graphic = button->GetComponent<platform::Image>()) graphic->SetRaycastTarget(takes);
}

platform::Task<> SkinShopScreenPresenter::BindData() {
  // Holds the presenter until the task ends, as closing the screen during a wait could otherwise
  // destroy it.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  QuitToHomeScreenPresenter::BindData().Forget();
  if (SkinShopScreenView* view = View()) {
    // Both arrows take touches again, in case an earlier paging stopped before it restored the
    // other one.
    SetTakesTouches(view->nextButton.Get(), true);
    SetTakesTouches(view->prevButton.Get(), true);
  }
  const std::optional<std::string> selected =
      InventoryDataController()->GetCurrentItemSelected(std::string(ShopCategoryId::CatSkin));
  co_await ShowItemById(selected.value_or(std::string()));
  // The transition is lifted after the first item is bound, so the buy area is filled in when the
  // screen appears.
  Transitions()->HideTransition().Forget();
}

// An id that matches no model leaves the index, the preview and the buy area as they were.
platform::Task<> SkinShopScreenPresenter::ShowItemById(std::string itemId) {
  for (std::size_t i = 0; i < shopBuyButtonModels_.size(); ++i) {
    if (shopBuyButtonModels_[i].ItemData->Id != itemId) continue;
    currentItemIndex_ = static_cast<int>(i);
    FireSignalShowItem();
    co_await BindCurrentItem();
    co_return;
  }
}

void SkinShopScreenPresenter::FireSignalShowItem() {
  if (currentItemIndex_ < 0 || currentItemIndex_ >= static_cast<int>(shopBuyButtonModels_.size())) return;
  const halvane::HalvaneItemRecord* row = shopBuyButtonModels_[currentItemIndex_].ItemRecord();
  if (row) SignalBus().Fire(ShowSkinSignal{row->ImageAddress});
}

platform::Task<> SkinShopScreenPresenter::BindCurrentItem() {
  const int count = static_cast<int>(shopBuyButtonModels_.size());
  if (SkinShopScreenView* view = View()) {
    // With 3 skins, index 0 disables the previous arrow and index 2 the next one. These limits
    // keep paging in range, since PageAsync adds its step unchecked.
    if (platform::Button* prev = view->prevButton.Get()) prev->SetInteractable(currentItemIndex_ > 0);
    if (platform::Button* next = view->nextButton.Get()) next->SetInteractable(currentItemIndex_ < count - 1);
  }
  if (!shopBuyButtonPresenter_ || currentItemIndex_ < 0 || currentItemIndex_ >= count) co_return;
  co_await shopBuyButtonPresenter_->BindData(shopBuyButtonModels_[currentItemIndex_]);
}

void SkinShopScreenPresenter::OnClickNext() { PageAsync(1).Forget(); }
void SkinShopScreenPresenter::OnClickPrev() { PageAsync(-1).Forget(); }

platform::Task<> SkinShopScreenPresenter::PageAsync(int step) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  SkinShopScreenView* view = View();
  // While one direction binds, the other waits.
  platform::Button* other = view ? (step > 0 ? view->prevButton.Get() : view->nextButton.Get()) : nullptr;
  // The index moves first because both the preview and the bind read it. The tapped arrow stays
  // live; BindCurrentItem sets its limit before its first wait, so a quick second tap meets the
  // new state.
  currentItemIndex_ += step;
  SetTakesTouches(other, false);
  FireSignalShowItem();
  co_await BindCurrentItem();
  SetTakesTouches(other, true);
}

void SkinShopScreenPresenter::OnSelectItem(const ShopBuyButtonModel& model) {
  const halvane::HalvaneItemRecord* row = model.ItemRecord();
  if (!row) return;
  InventoryDataController()->UpdateCurrentSelectedItem(row->Category, model.ItemData->Id);
  // Bound again to show the selected mark. No preview is fired, as paging to the item already did
  // that.
  BindCurrentItem().Forget();
}

void SkinShopScreenPresenter::OnClickBuy(const ShopBuyButtonModel& model) {
  const halvane::HalvaneShopRecord* shopRow = model.ShopRecord();
  if (!shopRow) return;
  // The handlers refer to the caller's model, so they are valid only during this call; whatever
  // runs longer takes its own copy.
  DispatchPurchase(shopRow->UnlockType, [this, &model] { OnBuyWithSoftCurrency(model); },
                   [this, &model] { OnBuyWithAds(model); });
}

void SkinShopScreenPresenter::OnBuyWithSoftCurrency(const ShopBuyButtonModel& model) {
  BuyWithSoftCurrencyAsync(model).Forget();
}

platform::Task<> SkinShopScreenPresenter::BuyWithSoftCurrencyAsync(ShopBuyButtonModel model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Named first: a temporary holding a shared pointer inside a co_await
  // expression is released twice by this compiler.
  const SoftCurrencyPaymentOptions options{logService_, true};
  // Coins and skin in one write; the payment is done before it returns, so
  // the scope spans no wait.
  corbelin::SaveChangeScope purchase("the purchase of a skin");
  // The shop row is not null here: OnClickBuy returns early without one.
  const bool paid = co_await PayWithSoftCurrency(*InventoryDataController(), *Provider(), *model.ShopRecord(), options);
  // GrantAsync sets the ownership before its first wait, so that change still falls within the
  // purchase scope. An unpaid purchase grants nothing.
  if (paid) OnBuyItem(model);
}

void SkinShopScreenPresenter::OnBuyWithAds(const ShopBuyButtonModel& model) {
  const std::string placement(RewardPlacement::CatSkinShop);
  if (!adServices_->IsRewardedAdReady(placement)) {
    Provider()->ShowNotify(std::string(NotifyId::AdsNotAvailable), true).Forget();
    return;
  }
  // The ad can outlast the screen. A weak pointer lets the presenter go meanwhile, and the
  // callback checks it before using this.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServices_->ShowRewardedAd(placement, [this, weak, model] {
    if (!weak.expired()) OnBuyItem(model);
  }, {});
}

void SkinShopScreenPresenter::OnBuyItem(const ShopBuyButtonModel& model) { GrantAsync(model).Forget(); }

platform::Task<> SkinShopScreenPresenter::GrantAsync(ShopBuyButtonModel model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Ownership comes before the bind, which reads the status again and so replaces the buy controls
  // with the select button.
  InventoryDataController()->SetOwnedItemData(model.ItemData, true);
  co_await BindCurrentItem();
  const halvane::HalvaneItemRecord* row = model.ItemRecord();
  // An item without a row is still granted; just the unlock screen is skipped. For a row of
  // category "Hat" the first argument is "Hat Unlock".
  if (Provider() && row) {
    Provider()->ShowUnlockItem(row->Category + " Unlock", row->Name, std::string(PrefixId) + row->Id, true).Forget();
  }
}

}  // namespace pellucor
