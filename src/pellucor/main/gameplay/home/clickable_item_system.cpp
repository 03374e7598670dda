/*
 * Turns the start of a touch into a call of the tapped item's Execute. The signal subscription
 * leads to OnBeginTouch, which filters by the active flag, camera and hit; whether the tap counts
 * is then up to the item.
 */
#include "pellucor/main/gameplay/home/clickable_item_system.h"

#include <utility>

#include "pellucor/extensions/extension_methods.h"
#include "pellucor/main/gameplay/home/clickable_item.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/camera.h"

namespace pellucor {

ClickableItemSystem::ClickableItemSystem(std::shared_ptr<platform::SignalBus> signalBus) {
  // With a null bus no touches arrive by signal, but OnBeginTouch can still be called directly.
  if (signalBus) {
    beginTouch_ =
        signalBus->Subscribe<BeginTouchSignal>([this](const BeginTouchSignal& signal) { OnBeginTouch(signal); });
  }
}

void ClickableItemSystem::OnBeginTouch(const BeginTouchSignal& signal) {
  if (!IsActive) return;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  bool isHit = false;
  const platform::RaycastHit hit = ExtensionMethods::FireRaycast(*camera, signal.TouchPosition, isHit);
  if (!isHit || !hit.rigidbody) return;
  // The item is looked up on the rigid body's own object, so it must sit beside the body.
  if (ClickableItem* item = hit.rigidbody->GetGameObject().GetComponent<ClickableItem>()) item->Execute();
}

}  // namespace pellucor
