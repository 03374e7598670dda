/*
 * Turns food in the bowl into meals for the cat. Carried food adds to the fill until the bowl is
 * full, while placed models start a meal directly; both ways meet in StartMeal. That method hands
 * callbacks to the cat controller, which drive the marker, the effect and the clean-up. Since
 * callbacks and the delayed effect can come after the bowl is gone, they check an alive token
 * first.
 */
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"

#include <utility>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feed_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feeding_state.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {
// Does not own the controller; the destructor clears it.
BowItemController* bowlInstance = nullptr;
// The eating effect shows a moment after the cat starts.
constexpr double kEatEffectDelay = 0.25;
}  // namespace

BowItemController* BowItemController::Instance() { return bowlInstance; }

BowItemController::BowItemController(std::shared_ptr<BowlItemView> view,
                                     std::shared_ptr<FtcCatController> ftcCatController,
                                     std::shared_ptr<platform::SignalBus> signalBus)
    : view_(std::move(view)), ftcCatController_(std::move(ftcCatController)), signalBus_(std::move(signalBus)) {
  bowlInstance = this;
  view_->TriggerStay = [this] { OnTrigger(); };
}

BowItemController::~BowItemController() {
  // An older controller must not clear the pointer of a newer one.
  if (bowlInstance == this) bowlInstance = nullptr;
}

void BowItemController::SetFill(float percent) {
  if (FillAbleItem* fill = view_->GetFillAbleItem()) fill->SetFillAmount(percent);
}

void BowItemController::OnTrigger() {
  // Adds 0.01 a call, so an empty bowl needs about 100 calls; at 0.50 one call gives 0.51.
  fillValue_ += FillSpeed;
  if (fillValue_ >= 1.0F) {
    fillValue_ = 1.0F;
    StartEat();
    return;
  }
  SetFill(fillValue_);
}

void BowItemController::StartEat() {
  StartMeal(FullBowlValue, nullptr, true);
  // The next filling starts from zero, while the marker is left to the meal's updates.
  fillValue_ = 0.0F;
  signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcFeedingState)});
}

void BowItemController::StartEat(float itemValue) { StartMeal(itemValue, nullptr, false); }

void BowItemController::SpawnItem(platform::ObjectRef<platform::GameObject> item, float itemValue) {
  currentItem_ = item;
  HasItem = true;
  // Without a model nothing is placed, but the meal still starts.
  if (platform::GameObject* model = item.Get()) {
    model->GetTransform().SetParent(view_->ItemTransform(), false);
    model->GetTransform().SetLocalPosition(glm::vec3(0.0F));
  }
  StartMeal(itemValue, item, false);
}

platform::Task<> BowItemController::ShowEatEffectLater() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await platform::Delay(kEatEffectDelay);
  // Stops the coroutine before it touches members of a bowl that ended during the delay.
  platform::ThrowIfEnded(alive, "The bowl");
  if (platform::GameObject* effect = view_->VFXEat()) effect->SetActive(true);
}

void BowItemController::StartMeal(float itemValue, platform::ObjectRef<platform::GameObject> item,
                                  bool fromFullBowl) {
  const std::shared_ptr<const bool> alive = alive_.Token();
  ftcCatController_->Eat(
      itemValue, [this, alive] { if (*alive) ShowEatEffectLater().Forget(); },
      [this, alive](float fraction) {
        // The marker runs against the meal: a fraction of 0.25 puts it at 0.75.
        if (*alive) SetFill(1.0F - fraction);
      },
      [this, alive, item, fromFullBowl] {
        if (!*alive) return;
        if (platform::GameObject* effect = view_->VFXEat()) effect->SetActive(false);
        if (item.Get()) corbelin::ObjectPoolExtensions::Recycle(item);
        HasItem = false;
        // Only a full-bowl meal changed the state to feeding, so only that one may have to change
        // it back.
        if (fromFullBowl && !ftcCatController_->LastMealFilledCat()) {
          signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcFeedState)});
        }
      });
}

}  // namespace pellucor
