/*
 * Fills a grid with one cell per food held, plus a last cell without a food, and acts on the cell
 * that is tapped. ShowInventory builds the models and hands them to the grid; a cell presenter
 * binds its model to a view, whose button runs the callback set last. A tap travels back through
 * the model to the screen's OnSelect, which either stores the chosen food and goes back or opens
 * the shop. Names and pictures arrive after a wait, so a cell is checked again before it is
 * written to.
 */
#include "pellucor/main/ui/screens/food_inventory/ftc_inventory_screen_presenter.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/audio/audio_service.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

namespace {
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.5F;
}  // namespace

void InventoryItemView::Awake() {
  itemObj = RebindInContent(itemObj, *this);
  emptyItemObj = RebindInContent(emptyItemObj, *this);
  itemImg = RebindInContent(itemImg, *this);
  itemNameText = RebindInContent(itemNameText, *this);
  itemAmountText = RebindInContent(itemAmountText, *this);
  selectButton = RebindInContent(selectButton, *this);
  // Wired once for the view's life; presenters only swap the callback.
  if (platform::Button* button = selectButton.Get()) {
    // The handler reads OnSelect at each tap, so once Dispose has cleared the callback a tap does
    // nothing.
    selectClicked_ = button->OnClick().Subscribe([this] {
      if (OnSelect) {
      // A copy: the action may replace the callback.
      const std::function<void()> action = OnSelect;
      action();
    }
    });
  }
}

InventoryItemPresenter::InventoryItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                               std::shared_ptr<RunTimeData> runTimeData,
                                               std::shared_ptr<LocalizationSystem> localizationSystem)
    : UIItemPresenter(std::move(gameAssets)),
      runTimeData_(std::move(runTimeData)),
      localizationSystem_(std::move(localizationSystem)) {}

void InventoryItemPresenter::BindData(const InventoryItemModel& model) {
  InventoryItemView* view = View();
  if (!view) return;
  const bool hasFood = model.StackableItemData != nullptr;
  if (platform::GameObject* item = view->itemObj.Get()) item->SetActive(hasFood);
  if (platform::GameObject* empty = view->emptyItemObj.Get()) empty->SetActive(!hasFood);
  // The model is captured by value, because the callback runs long after the reference passed to
  // BindData may have gone.
  view->OnSelect = [model] {
    if (model.OnSelect) model.OnSelect(model);
  };
  if (hasFood) {
    ShowItem(model);
  } else if (model.isEmptyInventory) {
    // Reached only by the cell without a food while nothing is held. In a stocked inventory the
    // same cell shows its empty form but does not start to pulse.
    ShowEmptyItem();
  }
}

void InventoryItemPresenter::ShowItem(const InventoryItemModel& model) { ShowItemAsync(model).Forget(); }

// Nobody awaits this task, so the model comes by value and the services are copied to locals.
// After a wait the presenter's own members are not touched until ThrowIfEnded has let the call
// through.
platform::Task<> InventoryItemPresenter::ShowItemAsync(InventoryItemModel model) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::shared_ptr<RunTimeData> runTimeData = runTimeData_;
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  const platform::ObjectRef<InventoryItemView> view = View();
  const std::shared_ptr<StackableItemData> food = model.StackableItemData;
  // The row is reached through the food's item data, so an unlinked food has to stop here.
  if (!view.Get() || !food || !food->IsLinked()) co_return;
  const halvane::HalvaneItemRecord& row = *food->ItemData->ItemBlueprintRecord;
  const std::string name = co_await localization->ConvertToLocaleLanguage(row.Name);
  platform::ThrowIfEnded(alive, "InventoryItemPresenter");
  // The wait may have changed which view this presenter holds. The texts are written only if the
  // view the call began with still exists and is still the current one.
  if (InventoryItemView* shown = view.Get(); shown && View() == shown) {
    if (platform::Text* text = shown->itemNameText.Get()) text->SetText(name);
    if (platform::Text* text = shown->itemAmountText.Get()) text->SetText(std::to_string(food->Amount));
  }
  RunTimeData::SpritePtr sprite;
  try {
    sprite = co_await runTimeData->GetOrAddSprite(row.ImageAddress);
  } catch (const std::exception&) {
    // The cell keeps its name and amount without a picture.
  }
  platform::ThrowIfEnded(alive, "InventoryItemPresenter");
  InventoryItemView* shown = view.Get();
  if (!shown || View() != shown || !sprite) co_return;
  if (platform::Image* image = shown->itemImg.Get()) image->SetSprite(sprite);
}

void InventoryItemPresenter::ShowEmptyItem() {
  InventoryItemView* view = View();
  if (!view) return;
  platform::Transform& cell = view->GetTransform();
  // A cell bound again may be in the middle of a pulse. Its scale goes back to 1 and the old tween
  // is killed before a new one starts, or two tweens would drive the same scale.
  cell.SetLocalScale({1.0F, 1.0F, 1.0F});
  buyItemTween.Kill();
  buyItemTween = ExtensionMethods::PlayScaleAnimation(cell, kPulseScale, kPulseSeconds, platform::Ease::OutQuad,
                                                      platform::LoopType::Yoyo);
}

void InventoryItemPresenter::Dispose() {
  // The callback holds a copy of the model, and with it the food and the screen's handler.
  // Clearing it releases them and leaves the button without effect.
  if (InventoryItemView* view = View()) view->OnSelect = nullptr;
  UIItemPresenter::Dispose();
  if (buyItemTween.IsValid()) buyItemTween.Kill(false);
}

void InventoryAdapter::Awake() {
  // The grid's scroll view points at the template's content: aim both at
  // the copy's own (the grid's first child).
  if (GetTransform().ChildCount() == 0) return;
  auto* content = dynamic_cast<platform::RectTransform*>(&GetTransform().GetChild(0));
  if (platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>()) scroll->SetContent(content);
  Parameters().SetContent(content);
}

void FtcInventoryScreenView::AwakeEngineEvent() {
  FtcInventoryAndShopBaseView::AwakeEngineEvent();
  inventoryAdapter = corbelin::ReaimAtCopy(inventoryAdapter, GetGameObject());
}

platform::Task<> FtcInventoryScreenPresenter::BindData() {
  ADServiceWrapper->ShowMREC<FtcInventoryScreenPresenter>(corbelin::AdViewPosition::BottomCenter);
  co_await FtcInventoryAndShopBasePresenter::BindData();
  ShowInventory();
}

// Three foods give four models, the last without a food and with isEmptyInventory false. No foods
// give a single model with the flag true, which is what makes that cell pulse.
void FtcInventoryScreenPresenter::ShowInventory() {
  const std::vector<std::shared_ptr<StackableItemData>> foods = StackableItemDataController->FindAllStackableItemDataBy(
      std::string(ShopCategoryId::Food), halvane::UnlockType::All, halvane::UnlockType::All, 1);
  const bool isEmptyInventory = foods.empty();
  const auto onSelect = [this](const InventoryItemModel& model) { OnSelect(model); };
  std::vector<InventoryItemModel> models;
  for (const std::shared_ptr<StackableItemData>& food : foods) models.emplace_back(food, onSelect, isEmptyInventory);
  models.emplace_back(nullptr, onSelect, isEmptyInventory);
  FtcInventoryScreenView* view = View();
  InventoryAdapter* grid = view ? view->inventoryAdapter.Get() : nullptr;
  // The lock keeps the weakly held container alive during the call below. Without a grid or a
  // container the models are dropped and the grid is not filled.
  std::shared_ptr<platform::DiContainer> container = DiContainer.lock();
  if (!grid || !container) return;
  grid->InitItemAdapter(std::move(models), *container).Forget();
}

void FtcInventoryScreenPresenter::OnSelect(const InventoryItemModel& model) {
  if (model.StackableItemData) {
    // The choice is stored before the screen changes, so that the feed screen can find it when it
    // opens.
    InventoryDataController->UpdateCurrentSelectedItem(std::string(ShopCategoryId::Food), model.StackableItemData->Id);
    // The sound is optional: without an audio service the choice still counts and the screen still
    // goes back.
    if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
      audio->PlaySound(std::string(SoundId::ClickButton), false, 1.0F, 1.0F);
    }
    OnBack();
    return;
  }
  ScreenProvider->ShowScreen<FtcShopScreenPresenter>().Forget();
}

}  // namespace pellucor
