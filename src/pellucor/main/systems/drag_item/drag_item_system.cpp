/*
 * Turns the begin, move and end of a touch into the carrying of one item. OnBeginTouch fills
 * currentItemDrag_, startDragPosition and dragOffset, OnDragTouch reads all three to place the
 * item, and OnExitTouch starts the way back and clears the reference. Moves and lifts that follow
 * a touch which picked nothing therefore do nothing.
 */
#include "pellucor/main/systems/drag_item/drag_item_system.h"

#include <utility>

#include "pellucor/extensions/extension_methods.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/camera.h"

namespace pellucor {

DragItemSystem::DragItemSystem(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {
  beginTouch_ = signalBus_->Subscribe<BeginTouchSignal>([this](const BeginTouchSignal& s) { OnBeginTouch(s); });
  dragTouch_ = signalBus_->Subscribe<DragTouchSignal>([this](const DragTouchSignal& s) { OnDragTouch(s); });
  exitTouch_ = signalBus_->Subscribe<ExitTouchSignal>([this](const ExitTouchSignal& s) { OnExitTouch(s); });
}

void DragItemSystem::OnBeginTouch(const BeginTouchSignal& signal) {
  if (!IsActive) return;
  // Cleared before the early returns below, so a touch that misses cannot go on moving the item of
  // an earlier touch.
  currentItemDrag_ = nullptr;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  bool isHit = false;
  const platform::RaycastHit hit = ExtensionMethods::FireRaycast(*camera, signal.TouchPosition, isHit);
  if (!isHit || !hit.rigidbody) return;
  DragAbleItemView* item = hit.rigidbody->GetComponent<DragAbleItemView>();
  if (!item || item->ItemState != DragItemState::Idle) return;
  currentItemDrag_ = item;
  startDragPosition = item->GetTransform().Position();
  // Keeps the item from jumping under the finger: picked at x 2.3 with the item at x 2, the offset
  // is 0.3, and a finger at x 3.3 puts the item at x 3.
  dragOffset = ExtensionMethods::GetPositionOnWorldByDistance(*camera, item->Plane, signal.TouchPosition) -
               startDragPosition;
}

void DragItemSystem::OnDragTouch(const DragTouchSignal& signal) {
  DragAbleItemView* item = currentItemDrag_.Get();
  if (!IsActive || !item) return;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  item->SetState(DragItemState::Drag);
  glm::vec3 position =
      ExtensionMethods::GetPositionOnWorldByDistance(*camera, item->Plane, signal.TouchPosition) - dragOffset;
  // Only the height is held; x and z still follow the finger.
  if (position.y < startDragPosition.y) position.y = startDragPosition.y;
  item->GetTransform().SetPosition(position);
}

void DragItemSystem::OnExitTouch(const ExitTouchSignal&) {
  DragAbleItemView* item = currentItemDrag_.Get();
  // IsActive is not tested, so an item in hand when the system was switched off still goes back.
  if (!item) return;
  item->SetState(DragItemState::TurnBack);
  item->DoTurnBack(startDragPosition, MoveToStartPositionDuration);
  currentItemDrag_ = nullptr;
}

}  // namespace pellucor
