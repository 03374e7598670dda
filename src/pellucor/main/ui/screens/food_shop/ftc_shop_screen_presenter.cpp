/*
 * Lists foods as rows, sells pieces for coins or a rewarded ad, and unlocks foods by ad or by the
 * cat's age. ShowShop makes one model per food with two handlers back to the screen; a row
 * presenter binds it, loads picture and name, then shows the locked or the buyable form and sets
 * the matching callback. A tap runs through view and model into the screen presenter, which picks
 * the kind of payment and changes the food. A tapped locked row watches the food's shared status
 * and binds itself again once that turns to unlocked.
 */
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "pellucor/main/ui/shop/soft_currency_payment.h"
#include "pellucor/main/ui/shop/unlock_type_dispatch.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

namespace {

constexpr std::string_view kUnlockText = "Unlock";
constexpr std::string_view kGetText = "Get";

// A food without item data counts as locked. The status is read anew at each call, which lets
// WaitForUnlock use this as its condition.
bool IsUnlocked(const StackableItemData& food) {
  return food.ItemData && food.ItemData->CurrentStatus == halvane::Status::Unlocked;
}

void SetShopObjectActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
  if (platform::GameObject* target = object.Get()) target->SetActive(active);
}

// The overload for components switches the whole game object that carries the component, so a
// hidden button takes its children with it.
template <class T>
void SetShopObjectActive(const platform::ObjectRef<T>& component, bool active) {
  if (T* target = component.Get()) target->GetGameObject().SetActive(active);
}

}  // namespace

// [SECTION] Row view

ShopItemView::ShopItemView(const ShopItemView& other)
    : Cloneable(other),
      itemImg(other.itemImg),
      itemNameText(other.itemNameText),
      itemValueText(other.itemValueText),
      buyButton(other.buyButton),
      adsButton(other.adsButton),
      adsUnlockButton(other.adsUnlockButton),
      progressionLock(other.progressionLock),
      unlockObj(other.unlockObj),
      buyObj(other.buyObj),
      textOnButton(other.textOnButton),
      copiedFrom_(&other.GetGameObject()) {}

// The references are rebound before the buttons are wired. In the other order the handlers would
// sit on the buttons the template's references point at.
void ShopItemView::Awake() {
  itemImg = RebindInContent(itemImg, *this);
  itemNameText = RebindInContent(itemNameText, *this);
  itemValueText = RebindInContent(itemValueText, *this);
  buyButton = RebindInContent(buyButton, *this);
  adsButton = RebindInContent(adsButton, *this);
  adsUnlockButton = RebindInContent(adsUnlockButton, *this);
  progressionLock = RebindInContent(progressionLock, *this);
  unlockObj = RebindInContent(unlockObj, *this);
  buyObj = RebindInContent(buyObj, *this);
  textOnButton = RebindInContent(textOnButton, *this);
  // Wired once for the view's life; presenters only swap the callbacks.
  const auto buy = [this] {
    if (BuyAction) {
      // A copy: the action may replace the callback.
      const std::function<void()> action = BuyAction;
      action();
    }
  };
  // Coins and ads share one handler. ShowUnlockItemAsync decides which of the two buttons shows,
  // and the screen takes the kind of payment from the shop row, not from the button that was
  // tapped.
  if (platform::Button* button = buyButton.Get()) clicks_.Add(button->OnClick().Subscribe(buy));
  if (platform::Button* button = adsButton.Get()) clicks_.Add(button->OnClick().Subscribe(buy));
  // This button has a callback of its own. The locked form clears BuyAction and the buyable form
  // clears UnlockAction, so a button of the other form has nothing to run.
  if (platform::Button* button = adsUnlockButton.Get()) {
    clicks_.Add(button->OnClick().Subscribe([this] {
      if (UnlockAction) {
      // A copy: the action may replace the callback.
      const std::function<void()> action = UnlockAction;
      action();
    }
    }));
  }
}

// [SECTION] Row presenter

ShopItemPresenter::ShopItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                     std::shared_ptr<UserLocalDataController> userLocalDataController,
                                     std::shared_ptr<RunTimeData> runTimeData,
                                     std::shared_ptr<LocalizationSystem> localizationSystem)
    : UIItemPresenter(std::move(gameAssets)),
      userLocalDataController_(std::move(userLocalDataController)),
      runTimeData_(std::move(runTimeData)),
      localizationSystem_(std::move(localizationSystem)) {}

// Cancels a wait for an unlock that may still be pending, as it would go on for a presenter that
// no longer exists.
ShopItemPresenter::~ShopItemPresenter() { source_.Cancel(); }

// With no current cat the age is 0 months, so a food that asks for 1 month or more is not unlocked
// by age.
int ShopItemPresenter::CatMonths() const {
  const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
  return cat ? cat->CatStat.Months : 0;
}

void ShopItemPresenter::BindData(const ShopItemModel& model) { BindAsync(model).Forget(); }

// Runs unawaited, hence the model by value and the services in locals. Picture and name are both
// fetched before the row is touched, so it does not show one food's name beside another's value;
// only the button's label follows after a further wait.
platform::Task<> ShopItemPresenter::BindAsync(ShopItemModel model) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  const platform::ObjectRef<ShopItemView> view = View();
  const std::shared_ptr<StackableItemData> food = model.StackableItemData;
  // The code below follows the food's record pointers without testing them, and relies on this
  // check for that.
  if (!food || !food->IsLinked() || !view.Get()) co_return;
  const halvane::HalvaneItemRecord& itemRow = *food->ItemData->ItemBlueprintRecord;
  RunTimeData::SpritePtr sprite;
  try {
    sprite = co_await runTimeData->GetOrAddSprite(itemRow.ImageAddress);
  } catch (const std::exception&) {
    // A food without its picture is still sold.
  }
  platform::ThrowIfEnded(alive, "ShopItemPresenter");
  const std::string name = co_await localization->ConvertToLocaleLanguage(itemRow.Name);
  platform::ThrowIfEnded(alive, "ShopItemPresenter");
  ShopItemView* shown = view.Get();
  // The row may have been handed to another food meanwhile.
  if (!shown || View() != shown) co_return;
  if (platform::Image* image = shown->itemImg.Get(); image && sprite) image->SetSprite(sprite);
  if (platform::Text* text = shown->itemNameText.Get()) text->SetText(name);
  if (platform::Text* text = shown->itemValueText.Get()) {
    // An ItemValue of 15 reads as +15.
    text->SetText(fmt::format("+{}", food->StackableItemDataRecord->ItemValue));
  }
  const StackableIShopItemDataRecord& unlockRow = *food->StackableShopItemDataRecord;
  // Age unlocks take place here, while the row is being bound. With an UnlockValue of 6, a cat of
  // 6 months unlocks the food and one of 5 does not. The status must change before IsUnlocked is
  // read, or the row would still show its locked form.
  if (unlockRow.UnlockType == halvane::UnlockType::Progression && CatMonths() >= unlockRow.UnlockValue) {
    food->ItemData->CurrentStatus = halvane::Status::Unlocked;
  }
  const bool unlocked = IsUnlocked(*food);
  // Exactly one of the two groups is active after these calls, whatever a reused row showed
  // before.
  SetShopObjectActive(shown->unlockObj, !unlocked);
  SetShopObjectActive(shown->buyObj, unlocked);
  if (unlocked) {
    ShowUnlockItem(model);
  } else {
    ShowLockItem(model);
  }
}

void ShopItemPresenter::ShowLockItem(const ShopItemModel& model) { ShowLockItemAsync(model).Forget(); }

// Sets the lock badges and callbacks before the first wait, so the row already reacts correctly
// while its label is being translated.
platform::Task<> ShopItemPresenter::ShowLockItemAsync(ShopItemModel model) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  ShopItemView* view = View();
  if (!view || !model.StackableItemData || !model.StackableItemData->IsLinked()) co_return;
  const StackableIShopItemDataRecord& unlockRow = *model.StackableItemData->StackableShopItemDataRecord;
  // At most one of the two flags is true, since both test the same UnlockType. A food locked in
  // some other way shows neither badge and gets an empty label.
  const bool byAds = unlockRow.UnlockType == halvane::UnlockType::Ads;
  const bool byAge = unlockRow.UnlockType == halvane::UnlockType::Progression && CatMonths() < unlockRow.UnlockValue;
  // The screen is told first and the wait begins after it. The two are linked only by the food's
  // status: the row gets no direct answer from the ad.
  view->UnlockAction = [this, model] {
    if (model.OnUnlockAction) model.OnUnlockAction(model);
    // A new wait replaces the last one, which ends here.
    source_.Cancel();
    // A cancelled source stays cancelled, so the next wait needs a new one.
    source_ = platform::CancellationTokenSource();
    WaitForUnlock(model, source_.Token()).Forget();
  };
  view->BuyAction = nullptr;
  SetShopObjectActive(view->adsUnlockButton, byAds);
  SetShopObjectActive(view->progressionLock, byAge);
  const platform::ObjectRef<ShopItemView> ref = view;
  const std::string unlock = co_await localization->ConvertToLocaleLanguage(std::string(kUnlockText));
  platform::ThrowIfEnded(alive, "ShopItemPresenter");
  std::string label;
  if (byAds) {
    label = unlock;
  } else if (byAge) {
    label = co_await ExtensionMethods::MonthToAge(unlockRow.UnlockValue);
    // The age text was a second wait, so the presenter has to be checked again before View() is
    // read below.
    platform::ThrowIfEnded(alive, "ShopItemPresenter");
  }
  ShopItemView* shown = ref.Get();
  if (!shown || View() != shown) co_return;
  if (platform::Text* text = shown->textOnButton.Get()) text->SetText(label);
}

// Waits until the food's status is unlocked, whoever changes it, then binds the row again so that
// it turns into its buyable form. A new tap on unlock, Dispose and the destructor each cancel the
// token.
platform::Task<> ShopItemPresenter::WaitForUnlock(ShopItemModel model, platform::CancellationToken token) {
  const std::shared_ptr<StackableItemData> food = model.StackableItemData;
  // The condition captures the food and not the presenter, so testing it does not depend on the
  // presenter being alive.
  auto unlocked = [food] { return IsUnlocked(*food); };
  co_await platform::WaitUntil(unlocked, token);
  // A null view means the row was given up during the wait, and there is nothing left to bind.
  if (View()) BindData(model);
}

void ShopItemPresenter::ShowUnlockItem(const ShopItemModel& model) { ShowUnlockItemAsync(model).Forget(); }

// Buttons and callbacks change before the wait; only the label is written after it, and only if
// the row still has the same view.
platform::Task<> ShopItemPresenter::ShowUnlockItemAsync(ShopItemModel model) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  ShopItemView* view = View();
  if (!view || !model.StackableItemData || !model.StackableItemData->IsLinked()) co_return;
  // Two records carry an UnlockType. The shop row read here says how a piece is paid for; the row
  // read by the locked form says how the food is unlocked.
  const halvane::HalvaneShopRecord* shopRow = model.StackableItemData->ItemData->ShopBlueprintRecord;
  // A food without a shop row gets None: both buttons hide and the label stays empty.
  const halvane::UnlockType buyType = shopRow ? shopRow->UnlockType : halvane::UnlockType::None;
  const bool byCoins = buyType == halvane::UnlockType::SoftCurrency;
  const bool byAds = buyType == halvane::UnlockType::Ads;
  view->BuyAction = [model] {
    if (model.OnBuyAction) model.OnBuyAction(model);
  };
  view->UnlockAction = nullptr;
  SetShopObjectActive(view->buyButton, byCoins);
  SetShopObjectActive(view->adsButton, byAds);
  const platform::ObjectRef<ShopItemView> ref = view;
  const std::string get = co_await localization->ConvertToLocaleLanguage(std::string(kGetText));
  platform::ThrowIfEnded(alive, "ShopItemPresenter");
  ShopItemView* shown = ref.Get();
  if (!shown || View() != shown) co_return;
  std::string label;
  if (byCoins) {
    // The shop row cannot be null here, because a missing row gave None above and byCoins would be
    // false. A price of 250 reads as 250.
    label = std::to_string(shopRow->Price);
  } else if (byAds) {
    label = get;
  }
  if (platform::Text* text = shown->textOnButton.Get()) text->SetText(label);
}

// Both callbacks hold a copy of the model, and the unlock callback also holds this presenter. They
// are cleared so that the view keeps neither, and the pending wait is cancelled so that it cannot
// bind the row again.
void ShopItemPresenter::Dispose() {
  if (ShopItemView* view = View()) {
    view->BuyAction = nullptr;
    view->UnlockAction = nullptr;
  }
  UIItemPresenter::Dispose();
  source_.Cancel();
}

// [SECTION] List

ShopItemAdapter::ShopItemAdapter(const ShopItemAdapter& other) : Cloneable(other), copiedFrom_(&other.GetGameObject()) {}

void ShopItemAdapter::Awake() {
  // The scroll view's content and the row template of a copy are the copy's own.
  const platform::GameObject* source = copiedFrom_.Get();
  platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>();
  // An adapter that was not copied has no source, so its scroll view keeps the content it was set
  // up with.
  const platform::ScrollRect* sourceScroll = source ? source->GetComponent<platform::ScrollRect>() : nullptr;
  if (scroll && sourceScroll && sourceScroll->Content()) {
    const platform::ObjectRef<platform::RectTransform> content = corbelin::ReaimFromSource(
        platform::ObjectRef<platform::RectTransform>(sourceScroll->Content()), source, GetGameObject());
    scroll->SetContent(content.Get());
  }
  if (const platform::GameObject* item = Parameters().ItemPrefab()) {
    // The cast only drops const to fit the reference type; the prefab itself is not changed here.
    const platform::ObjectRef<platform::GameObject> own = corbelin::ReaimObjectFromSource(
        platform::ObjectRef<platform::GameObject>(const_cast<platform::GameObject*>(item)), source, GetGameObject());
    // If the lookup gives nothing, the prefab already set stays in use.
    if (own.Get()) Parameters().SetItemPrefab(own.Get());
  }
}

// [SECTION] Screen

void FtcShopScreenView::AwakeEngineEvent() {
  FtcInventoryAndShopBaseView::AwakeEngineEvent();
  shopItemAdapter = corbelin::ReaimAtCopy(shopItemAdapter, GetGameObject());
}

platform::Task<> FtcShopScreenPresenter::BindData() {
  ADServiceWrapper->ShowMREC<FtcShopScreenPresenter>(corbelin::AdViewPosition::BottomCenter);
  co_await FtcInventoryAndShopBasePresenter::BindData();
  // Awaited, unlike the filling of the inventory's grid, so BindData lasts until the list has
  // finished its initialisation.
  co_await ShowShop();
}

platform::Task<> FtcShopScreenPresenter::ShowShop() {
  std::vector<ShopItemModel> models;
  for (const std::shared_ptr<StackableItemData>& food :
       StackableItemDataController->FindAllStackableItemDataBy(std::string(ShopCategoryId::Food))) {
    // The order of the handlers matters: unlock first, then buy. Both take the same argument, so
    // the compiler would not notice a swap.
    models.emplace_back(
        food, [this](const ShopItemModel& model) { OnUnlockItem(model); },
        [this](const ShopItemModel& model) { OnBuyItem(model); });
  }
  FtcShopScreenView* view = View();
  ShopItemAdapter* list = view ? view->shopItemAdapter.Get() : nullptr;
  std::shared_ptr<platform::DiContainer> container = DiContainer.lock();
  if (!list || !container) co_return;
  co_await list->InitItemAdapter(std::move(models), *container);
}

void FtcShopScreenPresenter::ShowNotify(std::string_view id, bool showMREC) {
  ScreenProvider->ShowNotify(std::string(id), showMREC).Forget();
}

// Reads how the food is unlocked, which may differ from how a piece is paid for: a food can be
// unlocked by an ad and then bought with coins.
void FtcShopScreenPresenter::OnUnlockItem(const ShopItemModel& model) {
  if (!model.StackableItemData || !model.StackableItemData->IsLinked()) return;
  const halvane::UnlockType type = model.StackableItemData->StackableShopItemDataRecord->UnlockType;
  // Unlocking with coins is not offered for foods.
  if (DispatchUnlockType(type) == PurchaseKind::Ads) OnUnlockWithAds(model);
}

void FtcShopScreenPresenter::OnUnlockWithAds(const ShopItemModel& model) {
  // An ad can outlast the screen. Each handler tests this weak pointer before it uses the
  // presenter, so a late answer does not touch one that has gone. The model is copied into the
  // handler because the caller's reference does not last that long.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  ADServiceWrapper->ShowRewardedAd(
      std::string(RewardPlacement::UnlockFoodItem),
      [this, weak, model] {
        if (!weak.expired()) OnUnlockCompleted(model);
      },
      [this, weak] {
        if (!weak.expired()) ShowNotify(NotifyId::AdsNotAvailable, true);
      });
}

// Does not refresh the row itself: the row's own WaitForUnlock watches the status and binds it
// again. The food and its links were checked in OnUnlockItem before the ad began.
void FtcShopScreenPresenter::OnUnlockCompleted(const ShopItemModel& model) {
  const std::shared_ptr<StackableItemData>& food = model.StackableItemData;
  // Through the controller, so that the unlock the ad paid for is stored.
  if (StackableItemDataController) {
    StackableItemDataController->UnlockStackableItem(food->Id);
  } else {
    // Without a controller the status changes in memory alone, which is enough for the waiting row
    // to turn.
    food->ItemData->CurrentStatus = halvane::Status::Unlocked;
  }
  if (!ScreenProvider) return;
  const halvane::HalvaneItemRecord& row = *food->ItemData->ItemBlueprintRecord;
  // The first argument joins the category and a fixed word, so a category of Food gives Food
  // Unlock.
  ScreenProvider->ShowUnlockItem(row.Category + " Unlock", row.Name, row.ImageAddress, false).Forget();
}

void FtcShopScreenPresenter::OnBuyItem(const ShopItemModel& model) {
  if (!model.StackableItemData || !model.StackableItemData->IsLinked()) return;
  const halvane::HalvaneShopRecord* shopRow = model.StackableItemData->ItemData->ShopBlueprintRecord;
  // Without a shop row there is neither a price nor a way to pay. The row presenter shows no buy
  // button for such a food.
  if (!shopRow) return;
  // The two handlers hold the model by reference, so they are fit only for a call made before
  // OnBuyItem returns. The work behind them copies the model before it waits for anything.
  DispatchPurchase(shopRow->UnlockType, [this, &model] { OnBuyWithCoin(model); },
                   [this, &model] { OnBuyItemWithAds(model); });
}

// Needs a linked food, which OnBuyItem has checked. Reaching the maximum counts as full: with a
// MaxAmount of 10, 9 pieces leave room for one more and 10 do not.
bool FtcShopScreenPresenter::IsFridgeFull(const ShopItemModel& model) const {
  const StackableItemData& food = *model.StackableItemData;
  return food.Amount >= food.StackableItemDataRecord->MaxAmount;
}

void FtcShopScreenPresenter::OnBuyWithCoin(const ShopItemModel& model) { BuyWithCoinAsync(model).Forget(); }

// The payment may take a while, so the model comes by value and the services are held in locals.
// Nothing after the wait uses the presenter, so a piece that was paid for is still added if the
// screen closes meanwhile.
platform::Task<> FtcShopScreenPresenter::BuyWithCoinAsync(ShopItemModel model) {
  const std::shared_ptr<halvane::HalvaneInventoryDataController> inventory = InventoryDataController;
  const std::shared_ptr<pellucor::StackableItemDataController> stackables = StackableItemDataController;
  // Room is checked before the payment, so that a full fridge costs no coins.
  if (IsFridgeFull(model)) {
    ShowNotify(NotifyId::FullFridge, false);
    co_return;
  }
  const std::shared_ptr<pellucor::ScreenProvider> screens = ScreenProvider;
  // Checked and paid in the currency the row is priced in.
  const SoftCurrencyPaymentOptions options{nullptr, false};  // named: see the skin shop's payment
  const bool paid =
      co_await PayWithSoftCurrency(*inventory, *screens, *model.StackableItemData->ItemData->ShopBlueprintRecord, options);
  // Only a payment that went through buys the piece.
  if (paid) stackables->ChangeStackableItem(model.StackableItemData->Id, 1);
}

void FtcShopScreenPresenter::OnBuyItemWithAds(const ShopItemModel& model) {
  // No ad is watched for a piece the fridge has no room for.
  if (IsFridgeFull(model)) {
    ShowNotify(NotifyId::FullFridge, false);
    return;
  }
  // Guards the handlers as in OnUnlockWithAds: an answer that comes after the presenter has gone
  // is not acted on.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  ADServiceWrapper->ShowRewardedAd(
      std::string(RewardPlacement::BuyFoodItem),
      [this, weak, model] {
        if (!weak.expired()) OnBuyCompleted(model);
      },
      [this, weak] {
        if (!weak.expired()) ShowNotify(NotifyId::AdsNotAvailable, false);
      });
}

// One ad gives one piece, the same step as a purchase with coins. The food is not tested again
// because OnBuyItem did so before the ad was shown.
void FtcShopScreenPresenter::OnBuyCompleted(const ShopItemModel& model) {
  StackableItemDataController->ChangeStackableItem(model.StackableItemData->Id, 1);
}

}  // namespace pellucor
