/*
 * Drives a carried object through its state: setting a state runs the matching handler, and the
 * idle and drag handlers tween the first child between a rest pose and an offset pose. Waking lays
 * the drag plane and finds that child, and enabling then records its pose, from which both tween
 * targets come. The way back moves the object itself and ends by setting the idle state.
 */
#include "pellucor/main/systems/drag_item/drag_able_item_view.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "corbelin/utilities/errors.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

namespace {

glm::vec3 LocalEulerAngles(const platform::Transform& transform) {
  // glm gives radians, while the offsets and the tween targets are in degrees.
  return glm::degrees(glm::eulerAngles(transform.LocalRotation()));
}

}  // namespace

void DragAbleItemView::Awake() {
  Init();
  const glm::vec3 self = GetTransform().Position();
  const platform::Transform* targetTransform = target.Get();
  const glm::vec3 goal = targetTransform ? targetTransform->Position() : self;
  // The third point is the middle raised by one unit, which makes the plane vertical: from (0,0,0)
  // to (4,0,0) it is (2,1,0), giving the plane z = 0.
  const glm::vec3 raisedMiddle = (self + goal) * 0.5F + glm::vec3(0.0F, 1.0F, 0.0F);
  Plane = platform::Plane(self, goal, raisedMiddle);
  // The pose reading and the tweens do nothing without this child, so it must be set before the
  // view is enabled.
  children = GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0) : nullptr;
}

void DragAbleItemView::EnableView() {
  if (platform::Transform* body = children.Get()) {
    // The pose at this moment counts as the rest pose. With a rest angle of 10 and an offset of
    // 30, carrying tilts the body to 40.
    startChildAngle = LocalEulerAngles(*body);
    targetChildAngle = startChildAngle + offsetRotateAngle;
    startChildPosition = body->LocalPosition();
    targetChildPosition = startChildPosition + offsetPosition;
  }
  ItemState = DragItemState::Idle;
  OnStateChange();
}

void DragAbleItemView::SetState(DragItemState state) {
  ItemState = state;
  OnStateChange();
}

void DragAbleItemView::OnStateChange() {
  switch (ItemState) {
    case DragItemState::Idle:
      OnIdle();
      return;
    case DragItemState::Drag:
      OnDrag();
      return;
    case DragItemState::TurnBack:
      OnTurnBack();
      return;
  }
  throw corbelin::ArgumentOutOfRangeError("ItemState", std::to_string(static_cast<int>(ItemState)));
}

void DragAbleItemView::OnIdle() {
  DoRotate(startChildAngle);
  DoMove(startChildPosition);
}

void DragAbleItemView::OnDrag() {
  DoRotate(targetChildAngle);
  DoMove(targetChildPosition);
}

void DragAbleItemView::DoRotate(const glm::vec3& angle) {
  platform::Transform* body = children.Get();
  if (!body) return;
  // The old tween has to stop first, or both would write the body's rotation.
  rotateTween_.Kill();
  rotateTween_ = platform::TweenLocalRotate(*body, angle, AnimationDuration);
}

void DragAbleItemView::DoMove(const glm::vec3& position) {
  platform::Transform* body = children.Get();
  if (!body) return;
  moveTween_.Kill();
  moveTween_ = platform::TweenLocalMove(*body, position, AnimationDuration);
}

void DragAbleItemView::DoTurnBack(const glm::vec3& originPosition, float duration) {
  // The state stays as it is until arrival, so a caller that wants TurnBack on the way sets it
  // separately.
  platform::TweenMove(GetTransform(), originPosition, duration).OnComplete([this] { SetState(DragItemState::Idle); });
}

}  // namespace pellucor
