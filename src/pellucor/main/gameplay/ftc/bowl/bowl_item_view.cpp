#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"

#include "pellucor/main/systems/drag_item/drag_able_item_view.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace pellucor {

namespace {

// A food the finger is carrying: the draggable on the collider's own object
// or on its rigid body's.
bool IsCarriedFood(const platform::Collider& other) {
  const DragAbleItemView* food = other.GetGameObject().GetComponent<DragAbleItemView>();
  if (!food) {
    if (const platform::Rigidbody* body = other.AttachedRigidbody()) {
      food = body->GetGameObject().GetComponent<DragAbleItemView>();
    }
  }
  return food && food->IsActiveAndEnabled() && food->ItemState == DragItemState::Drag;
}

}  // namespace

void BowlItemView::Awake() {
  if (platform::GameObject* effect = vfxEat.Get()) effect->SetActive(false);
}

void BowlItemView::OnTriggerStay(platform::Collider& other) {
  // Other things of the room may lie in the trigger (the poop of a dirty
  // cat does): only a food carried to the bowl fills it.
  if (TriggerStay && IsCarriedFood(other)) TriggerStay();
}

}  // namespace pellucor
