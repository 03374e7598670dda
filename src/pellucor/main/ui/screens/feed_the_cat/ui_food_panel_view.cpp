/*
 * Lets the player page through the foods in stock and feeds the chosen one through a single card.
 * BindData waits for injection, builds the list and the index in PrepareModel, and ShowFoodPanel
 * then draws either that food or the empty state. The arrows move the index and redraw, and when
 * the card reports a food used up, it is dropped from the list and the panel moves on. The choice
 * is written back to the inventory at each draw. Shop and inventory buttons leave the screen,
 * while the food pack button offers a rewarded ad whose reward goes straight into the bowl.
 */
#include "pellucor/main/ui/screens/feed_the_cat/ui_food_panel_view.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/ui/screens/food_inventory/ftc_inventory_screen_presenter.h"
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/di_container.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

namespace {
constexpr std::string_view kFoodPackModel = "model_food_pack";
constexpr std::string_view kClaimFoodPackEvent = "claim_food_pack";
constexpr float kShopPulseScale = 1.15F;
constexpr float kShopPulseSeconds = 0.5F;
}  // namespace

// The copied references still point into the source object; Awake re-aims them using copiedFrom_.
UIFoodPanelView::UIFoodPanelView(const UIFoodPanelView& other)
    : Cloneable(other),
      inventoryButton(other.inventoryButton),
      shopButton(other.shopButton),
      prevButton(other.prevButton),
      nextButton(other.nextButton),
      uiFoodItemView(other.uiFoodItemView),
      emptyItemObj(other.emptyItemObj),
      buyFoodPackButton(other.buyFoodPackButton),
      copiedFrom_(&other.GetGameObject()) {}

void UIFoodPanelView::Awake() {
  const platform::GameObject& self = GetGameObject();
  const platform::GameObject* source = copiedFrom_.Get();
  inventoryButton = corbelin::ReaimFromSource(inventoryButton, source, self);
  shopButton = corbelin::ReaimFromSource(shopButton, source, self);
  prevButton = corbelin::ReaimFromSource(prevButton, source, self);
  nextButton = corbelin::ReaimFromSource(nextButton, source, self);
  uiFoodItemView = corbelin::ReaimFromSource(uiFoodItemView, source, self);
  emptyItemObj = corbelin::ReaimObjectFromSource(emptyItemObj, source, self);
  buyFoodPackButton = corbelin::ReaimFromSource(buyFoodPackButton, source, self);
}

void UIFoodPanelView::Init(platform::DiContainer& diContainer, std::shared_ptr<ScreenProvider> screenProvider,
                           std::shared_ptr<StackableItemDataController> stackableItemDataController,
                           std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                           std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                           std::shared_ptr<corbelin::IAnalyticServices> analyticServices) {
  // Kept as a weak reference, so the panel doesn't prolong the container's life; each use has to
  // lock it and cope with null.
  diContainer_ = diContainer.weak_from_this();
  screenProvider_ = std::move(screenProvider);
  stackableItemDataController_ = std::move(stackableItemDataController);
  inventoryDataController_ = std::move(inventoryDataController);
  adServiceWrapper_ = std::move(adServiceWrapper);
  analyticServices_ = std::move(analyticServices);
  isInjected_.TrySetResult(true);
  InitFoodItem();
  // Must follow InitFoodItem, which clears clicks_; in the other order the pack button's
  // subscription would be dropped.
  InitFoodPack();
}

void UIFoodPanelView::InitFoodItem() {
  // Drops earlier subscriptions, so that running Init again doesn't make one click act twice.
  clicks_.clear();
  if (UIFoodItem* card = uiFoodItemView.Get()) {
    // The card waits for its own injection before it binds or reacts to input, so it stays idle if
    // the container is gone.
    if (const std::shared_ptr<platform::DiContainer> container = diContainer_.lock()) container->Inject(*card);
    card->ItemChangeEvent = [this](const std::shared_ptr<StackableItemData>& data) { OnItemChange(data); };
  }
  // Subscribes a button to a member function and keeps the subscription in clicks_; a button
  // missing from the template is passed over.
  const auto wire = [this](const platform::ObjectRef<platform::Button>& button, void (UIFoodPanelView::*action)()) {
    if (platform::Button* target = button.Get()) clicks_.push_back(target->OnClick().Subscribe([this, action] {
      (this->*action)();
    }));
  };
  wire(inventoryButton, &UIFoodPanelView::OnClickInventory);
  wire(shopButton, &UIFoodPanelView::OnClickShop);
  wire(prevButton, &UIFoodPanelView::OnPrevItem);
  wire(nextButton, &UIFoodPanelView::OnNextItem);
}

void UIFoodPanelView::InitFoodPack() {
  if (platform::Button* pack = buyFoodPackButton.Get()) {
    clicks_.push_back(pack->OnClick().Subscribe([this] { OnClickBuyFoodPack(); }));
  }
}

platform::Task<> UIFoodPanelView::BindData() {
  const platform::ObjectRef<UIFoodPanelView> self = this;
  const platform::Task<bool> injected = isInjected_.GetTask();
  co_await injected;
  // The panel may have been destroyed while waiting, so members are reached only through the fresh
  // pointer.
  UIFoodPanelView* alive = self.Get();
  if (!alive) co_return;
  alive->PrepareModel();
  alive->ShowFoodPanel();
  // Safe to start before the card has finished binding, because the hint waits for a bound food
  // and a bowl by itself.
  if (UIFoodItem* card = alive->uiFoodItemView.Get()) card->ShowTutorial().Forget();
}

void UIFoodPanelView::PrepareModel() {
  const std::string food(ShopCategoryId::Food);
  availableItem = stackableItemDataController_->FindAllStackableItemDataBy(food, halvane::UnlockType::All,
                                                                             halvane::UnlockType::All, 1, {});
  // With no food the stored choice is left alone, and the index step at the end can't reach -1.
  if (availableItem.empty()) return;
  currentSelectIndex = 0;
  const std::optional<std::string> chosen = inventoryDataController_->GetCurrentItemSelected(food);
  // With nothing chosen yet, the first food becomes the choice, so the lookup below has an id to
  // find.
  if (!chosen || chosen->empty()) {
    inventoryDataController_->UpdateCurrentSelectedItem(food, availableItem.front()->Id);
  }
  const std::string chosenId = inventoryDataController_->GetCurrentItemSelected(food).value_or("");
  const auto at = std::find_if(availableItem.begin(), availableItem.end(),
                               [&chosenId](const std::shared_ptr<StackableItemData>& item) { return item->Id == chosenId; });
  currentSelectIndex = static_cast<int>(at - availableItem.begin());
  // A chosen id that isn't in the list gives an index equal to the size, which is pulled back to
  // the last food: with 3 foods, 3 becomes 2.
  if (currentSelectIndex == static_cast<int>(availableItem.size())) currentSelectIndex--;
}

void UIFoodPanelView::ShowFoodPanel() {
  if (platform::GameObject* empty = emptyItemObj.Get()) empty->SetActive(availableItem.empty());
  if (availableItem.empty()) {
    ShowEmptyFood();
  } else {
    ShowCurrentFood();
  }
}

void UIFoodPanelView::ShowEmptyFood() {
  for (const platform::ObjectRef<platform::Button>* arrow : {&prevButton, &nextButton}) {
    if (platform::Button* button = arrow->Get()) button->GetGameObject().SetActive(false);
  }
  if (UIFoodItem* card = uiFoodItemView.Get()) card->GetGameObject().SetActive(false);
  if (platform::Button* shop = shopButton.Get()) {
    // Stops a running pulse and restores the scale to 1 first, so a repeated call starts from
    // normal size and not from a half-grown button.
    StopShopPulse();
    shop->GetTransform().SetLocalScale(glm::vec3(1.0F));
    ExtensionMethods::PlayScaleAnimation(shop->GetTransform(), kShopPulseScale, kShopPulseSeconds,
                                         platform::Ease::OutQuad, platform::LoopType::Yoyo);
  }
}

// Needs a list with at least one food and an index inside it; ShowFoodPanel checks the first, and
// PrepareModel and the arrow handlers keep the second.
void UIFoodPanelView::ShowCurrentFood() {
  StopShopPulse();
  for (const platform::ObjectRef<platform::Button>* arrow : {&prevButton, &nextButton}) {
    if (platform::Button* button = arrow->Get()) button->GetGameObject().SetActive(true);
  }
  UIFoodItem* card = uiFoodItemView.Get();
  if (card) card->GetGameObject().SetActive(true);
  const std::shared_ptr<StackableItemData> food = availableItem[static_cast<std::size_t>(currentSelectIndex)];
  // Stores what is actually shown, which also replaces a chosen id that was no longer in the list.
  inventoryDataController_->UpdateCurrentSelectedItem(std::string(ShopCategoryId::Food), food->Id);
  if (card) card->BindData(food).Forget();
}

void UIFoodPanelView::StopShopPulse() {
  // Ends the tweens on the shop button's transform, so another animation put on that transform
  // would stop as well.
  if (platform::Button* shop = shopButton.Get()) platform::KillTweens(shop->GetTransform());
}

void UIFoodPanelView::OnNextItem() {
  if (availableItem.empty()) {
    ShowFoodPanel();
    return;
  }
  // Wraps from the last food to the first: with 3 foods, index 2 gives 3 >= 3 and so 0. With a
  // single food the index stays 0 and the card is bound again.
  currentSelectIndex = currentSelectIndex + 1 >= static_cast<int>(availableItem.size()) ? 0 : currentSelectIndex + 1;
  ShowFoodPanel();
}

void UIFoodPanelView::OnPrevItem() {
  if (availableItem.empty()) {
    ShowFoodPanel();
    return;
  }
  // Wraps the other way: with 3 foods, index 0 gives -1 < 0 and so 2.
  currentSelectIndex = currentSelectIndex - 1 < 0 ? static_cast<int>(availableItem.size()) - 1 : currentSelectIndex - 1;
  ShowFoodPanel();
}

void UIFoodPanelView::OnItemChange(const std::shared_ptr<StackableItemData>& data) {
  // While units remain the panel has nothing to do, because the card has already updated its own
  // amount.
  if (!data || data->Amount != 0) return;
  availableItem.erase(std::remove(availableItem.begin(), availableItem.end(), data), availableItem.end());
  // Also brings the index back into range after the removal: if the third of three foods runs out,
  // index 2 gives 3 >= 2 and so 0. An emptied list leads to the empty state.
  OnNextItem();
}

void UIFoodPanelView::OnClickInventory() {
  // Shop and inventory share this flag, so a second click on either can't open another screen;
  // Dispose clears it.
  if (isChangeScreen) return;
  isChangeScreen = true;
  screenProvider_->ShowScreen<FtcInventoryScreenPresenter>().Forget();
  OnBlockRaycastEvent();
}

void UIFoodPanelView::OnClickShop() {
  if (isChangeScreen) return;
  isChangeScreen = true;
  screenProvider_->ShowScreen<FtcShopScreenPresenter>().Forget();
  OnBlockRaycastEvent();
}

void UIFoodPanelView::OnBlockRaycastEvent() {
  if (BlockRaycastEvent) BlockRaycastEvent();
}

void UIFoodPanelView::OnClickBuyFoodPack() {
  // Tracked at the click, before the ad is requested, so the event is sent whether or not a reward
  // follows.
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(std::string(kClaimFoodPackEvent)));
  const platform::ObjectRef<UIFoodPanelView> self = this;
  // The failure callback needs only the screen provider, so it holds that and can show the notice
  // even if the panel has gone.
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  adServiceWrapper_->ShowRewardedAd(
      std::string(RewardPlacement::BuyFoodPack),
      [self] {
        // The ad can outlast the panel, so the reward is given only if the panel still exists.
        if (UIFoodPanelView* panel = self.Get()) panel->SpawnFoodPack().Forget();
      },
      [screens] { screens->ShowNotify(std::string(NotifyId::AdsNotAvailable), true).Forget(); });
}

platform::Task<> UIFoodPanelView::SpawnFoodPack() {
  const std::shared_ptr<platform::DiContainer> container = diContainer_.lock();
  // Without a container there is no pool to take the model from, so nothing is placed.
  if (!container) co_return;
  const std::shared_ptr<corbelin::ObjectPoolManager> pools = container->Resolve<corbelin::ObjectPoolManager>();
  const platform::ObjectRef<platform::GameObject> model = co_await pools->Spawn(std::string(kFoodPackModel));
  // Looked up after the load, since the bowl may have gone in the meantime.
  if (BowItemController* bowl = BowItemController::Instance()) {
    // Passes infinity where a food card passes its item's value, so the pack carries more than any
    // finite food.
    bowl->SpawnItem(model, std::numeric_limits<float>::infinity());
  }
}

void UIFoodPanelView::Dispose() {
  StopShopPulse();
  if (UIFoodItem* card = uiFoodItemView.Get()) card->Dispose();
  // Lets the shop and inventory buttons work again when the screen is next shown.
  isChangeScreen = false;
}

}  // namespace pellucor
