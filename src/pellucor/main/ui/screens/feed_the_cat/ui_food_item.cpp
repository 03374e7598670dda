/*
 * Lets the player feed the cat from a card, by a tap or by a drag that ends over the bowl. Both
 * gestures check that a unit is left and meet in OnUseItem, which takes the unit, claims the bowl,
 * loads the model and then tells the listener. The handlers are coroutines that first wait for
 * injection, so input arriving early is held back until the services are there. After a wait they
 * look the card up again through an ObjectRef, as it may have been destroyed.
 */
#include "pellucor/main/ui/screens/feed_the_cat/ui_food_item.h"

#include <string>
#include <utility>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/container/container_utils.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/elements/halvane_item_data.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "platform/core/device.h"
#include "platform/di/di_container.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

// Remembers the object copied from, because the copied references still point into it until Awake
// moves them over.
UIFoodItem::UIFoodItem(const UIFoodItem& other)
    : Cloneable(other),
      itemImg(other.itemImg),
      dragItemImg(other.dragItemImg),
      itemAmount(other.itemAmount),
      eventTrigger(other.eventTrigger),
      tutorialObj(other.tutorialObj),
      copiedFrom_(&other.GetGameObject()) {}

void UIFoodItem::Awake() {
  const platform::GameObject& self = GetGameObject();
  itemImg = corbelin::ReaimFromSource(itemImg, copiedFrom_.Get(), self);
  dragItemImg = corbelin::ReaimFromSource(dragItemImg, copiedFrom_.Get(), self);
  itemAmount = corbelin::ReaimFromSource(itemAmount, copiedFrom_.Get(), self);
  eventTrigger = corbelin::ReaimFromSource(eventTrigger, copiedFrom_.Get(), self);
  tutorialObj = corbelin::ReaimFromSource(tutorialObj, copiedFrom_.Get(), self);
  mainCamera = platform::Camera::Main();
  // The drag picture stays hidden until a drag begins.
  if (platform::Image* drag = dragItemImg.Get()) drag->GetGameObject().SetActive(false);
  platform::EventTrigger* trigger = eventTrigger.Get();
  // A card without an event trigger still shows its food but takes no input.
  if (!trigger) return;
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::Drag,
                                  [this](const platform::PointerEventData&) { OnDrag().Forget(); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::BeginDrag,
                                  [this](const platform::PointerEventData&) { OnBeginDrag().Forget(); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::EndDrag,
                                  [this](const platform::PointerEventData&) { OnEndDrag().Forget(); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::PointerClick,
                                  [this](const platform::PointerEventData&) { OnClick().Forget(); });
}

void UIFoodItem::Init(std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<TutorialSystem> tutorialSystem) {
  runTimeData_ = std::move(runTimeData);
  tutorialSystem_ = std::move(tutorialSystem);
  // Completed last, because a waiting coroutine may go on at once and reads the two services
  // stored above.
  isInjected_.TrySetResult(true);
}

platform::Task<> UIFoodItem::WaitInjected() const {
  const platform::Task<bool> injected = isInjected_.GetTask();
  co_await injected;
}

glm::vec3 UIFoodItem::TouchPosition() {
  if (platform::Input::TouchCount() == 0) return glm::vec3(0.0F);
  return glm::vec3(platform::Input::GetTouch(0).position, 0.0F);
}

// Can be called before injection; the card keeps its old food until the services arrive.
platform::Task<> UIFoodItem::BindData(std::shared_ptr<StackableItemData> data) {
  const platform::ObjectRef<UIFoodItem> self = this;
  co_await WaitInjected();
  if (!self.Get()) co_return;
  isActive = true;
  currentStackableItemData = data;
  const std::string image =
      data->ItemData && data->ItemData->ItemBlueprintRecord ? data->ItemData->ItemBlueprintRecord->ImageAddress : "";
  ShowAmountItem();
  // The local pointer keeps the sprite cache alive during the load, even if the card is destroyed
  // meanwhile.
  const std::shared_ptr<RunTimeData> cache = runTimeData_;
  const RunTimeData::SpritePtr sprite = co_await cache->GetOrAddSprite(image);
  UIFoodItem* alive = self.Get();
  // A later bind may have replaced the food meanwhile.
  if (!alive || alive->currentStackableItemData != data) co_return;
  if (platform::Image* picture = alive->itemImg.Get()) picture->SetSprite(sprite);
}

void UIFoodItem::ShowAmountItem() {
  platform::Text* amount = itemAmount.Get();
  if (amount && currentStackableItemData) amount->SetText(std::to_string(currentStackableItemData->Amount));
}

platform::Task<> UIFoodItem::OnBeginDrag() {
  const platform::ObjectRef<UIFoodItem> self = this;
  if (platform::Image* drag = dragItemImg.Get()) drag->GetGameObject().SetActive(true);
  co_await WaitInjected();
  UIFoodItem* alive = self.Get();
  if (!alive || !alive->ItemAvailable()) co_return;
  if (platform::Image* drag = alive->dragItemImg.Get()) {
    drag->GetTransform().SetPosition(TouchPosition());
    // The drag picture borrows the card's current sprite, so it matches the food bound at this
    // moment.
    if (const platform::Image* picture = alive->itemImg.Get()) drag->SetSprite(picture->GetSprite());
  }
  alive->HideTutorial();
}

platform::Task<> UIFoodItem::OnDrag() {
  const platform::ObjectRef<UIFoodItem> self = this;
  co_await WaitInjected();
  UIFoodItem* alive = self.Get();
  if (!alive || !alive->ItemAvailable()) co_return;
  if (platform::Image* drag = alive->dragItemImg.Get()) {
    const glm::vec3 touch = TouchPosition();
    // Lifts the picture above the finger by a share of the screen height, so that the finger
    // doesn't cover it: at a height of 2000 the offset is 0.05 * 2000 = 100.
    const float offset = OffsetYScreenPercentDrag * static_cast<float>(platform::Device::ScreenHeight());
    drag->GetTransform().SetPosition(glm::vec3(touch.x, touch.y + offset, 0.0F));
  }
}

platform::Task<> UIFoodItem::OnEndDrag() {
  const platform::ObjectRef<UIFoodItem> self = this;
  // Hidden before the wait and the checks, so the picture goes away however the drag ends.
  if (platform::Image* drag = dragItemImg.Get()) drag->GetGameObject().SetActive(false);
  co_await WaitInjected();
  UIFoodItem* alive = self.Get();
  if (!alive || !alive->ItemAvailable()) co_return;
  const platform::Camera* camera = alive->mainCamera.Get();
  if (!camera) co_return;
  platform::RaycastHit hit;
  // The ray starts from the finger and not from the lifted picture, so the finger itself has to be
  // over the bowl.
  if (!platform::Physics::Raycast(camera->ScreenPointToRay(glm::vec2(TouchPosition())), hit)) co_return;
  // Only the collider that the ray reports counts: if it has no BowlItemView on it, the drop uses
  // nothing.
  if (!hit.collider || !hit.collider->GetComponent<BowlItemView>()) co_return;
  co_await alive->OnUseItem();
}

platform::Task<> UIFoodItem::OnClick() {
  const platform::ObjectRef<UIFoodItem> self = this;
  co_await WaitInjected();
  UIFoodItem* alive = self.Get();
  if (!alive || !alive->ItemAvailable()) co_return;
  alive->HideTutorial();
  co_await alive->OnUseItem();
}

// The caller must have checked ItemAvailable, since the food is dereferenced here without a test;
// OnClick and OnEndDrag both do so.
platform::Task<> UIFoodItem::OnUseItem() {
  const platform::ObjectRef<UIFoodItem> self = this;
  BowItemController* bowl = BowItemController::Instance();
  if (!bowl || bowl->HasItem) co_return;
  // Holds this food through the load, so the model's id and value stay those of the unit taken
  // even if the card is bound to another food meanwhile.
  const std::shared_ptr<StackableItemData> food = currentStackableItemData;
  // The panel's list shares this object, so it sees the new amount without being told: a last unit
  // goes from 1 to 0 for both.
  --food->Amount;
  ShowAmountItem();
  // Raised before the model has loaded, so that a second tap in between is
  // refused like one during the meal.
  bowl->HasItem = true;
  const std::shared_ptr<corbelin::ObjectPoolManager> pools =
      corbelin::ContainerUtils::GetCurrentContainer().Resolve<corbelin::ObjectPoolManager>();
  platform::ObjectRef<platform::GameObject> model;
  try {
    model = co_await pools->Spawn(std::string(PrefixId) + food->Id);
  } catch (...) {
    // Gives the bowl back when the load fails; otherwise it would count as occupied with no model
    // in it. The bowl is looked up again because it may have gone during the load.
    if (BowItemController* still = BowItemController::Instance()) still->HasItem = false;
    throw;
  }
  // A food without a record still gets placed, with a value of 0.
  const float value = food->StackableItemDataRecord ? food->StackableItemDataRecord->ItemValue : 0.0F;
  if (BowItemController* still = BowItemController::Instance()) still->SpawnItem(model, value);
  if (UIFoodItem* alive = self.Get()) alive->OnItemChange();
}

void UIFoodItem::OnItemChange() {
  if (ItemChangeEvent) ItemChangeEvent(currentStackableItemData);
}

platform::Task<> UIFoodItem::ShowTutorial() {
  const platform::ObjectRef<UIFoodItem> self = this;
  const auto ready = [self] {
    const UIFoodItem* item = self.Get();
    // A destroyed card also ends the wait, which would otherwise never finish. For a living card
    // isActive must be set, so the hint holds off until BindData has run.
    return !item || (BowItemController::Instance() && item->ItemAvailable() && item->isActive);
  };
  co_await platform::WaitUntil(ready);
  UIFoodItem* alive = self.Get();
  if (!alive || !alive->tutorialSystem_) co_return;
  BowItemController* bowl = BowItemController::Instance();
  const glm::vec3 bowlScreen = ExtensionMethods::ToScreenPosition(bowl->View().GetTransform().Position());
  alive->tutorialSystem_->ShowDragTutorialFromUI(alive->tutorialObj, alive->GetTransform().Position(), bowlScreen,
                                                 TutorialDuration, platform::Ease::Linear);
}

void UIFoodItem::HideTutorial() {
  // Clearing the flag also stops a hint that is still waiting in ShowTutorial from starting.
  isActive = false;
  if (tutorialSystem_) tutorialSystem_->HideTutorial(tutorialObj);
  // Puts the hint object back on the card, where the next drag hint starts.
  if (platform::Transform* hand = tutorialObj.Get()) hand->SetPosition(GetTransform().Position());
}

void UIFoodItem::Dispose() {
  HideTutorial();
  if (platform::Image* drag = dragItemImg.Get()) drag->GetGameObject().SetActive(false);
}

}  // namespace pellucor
