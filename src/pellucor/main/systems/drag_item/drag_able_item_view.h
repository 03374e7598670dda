#pragma once
// A scene object the player can carry with one finger (through a
// DragItemSystem). When created it lays a vertical plane through itself and
// its `target` (the plane holds the line between them), along which the
// finger moves it. Its first child is its visible body, which tilts by
// `offsetRotateAngle` and shifts by `offsetPosition` while it is carried and
// eases back to its rest pose when it is not.
//
// The object must carry a rigid body and a collider, so that a ray from the
// camera finds it. Derive through platform::Cloneable<Derived,
// DragAbleItemView>.

#include <glm/vec3.hpp>

#include "pellucor/main/systems/drag_item/drag_item_state.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/tweens/tween.h"

namespace pellucor {

class DragAbleItemView : public platform::Cloneable<DragAbleItemView> {
 public:
  static constexpr float AnimationDuration = 0.5F;

  DragAbleItemView(const DragAbleItemView&) = default;

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> target;
  glm::vec3 offsetRotateAngle{0.0F};  // degrees added to the body's local rotation while carried
  glm::vec3 offsetPosition{0.0F};     // added to the body's local position while carried

  // [SECTION] Run time
  platform::ObjectRef<platform::Transform> children;
  glm::vec3 startChildPosition{0.0F};
  glm::vec3 targetChildPosition{0.0F};
  glm::vec3 startChildAngle{0.0F};
  glm::vec3 targetChildAngle{0.0F};
  DragItemState ItemState = DragItemState::Idle;
  platform::Plane Plane;

  // Sets the state and applies it: Idle runs OnIdle, Drag OnDrag, TurnBack
  // OnTurnBack; any other value throws corbelin::ArgumentOutOfRangeError.
  void SetState(DragItemState state);
  // Tween the body's local rotation (Euler degrees) or local position to the
  // value over AnimationDuration; a new one replaces the one still running.
  void DoRotate(const glm::vec3& angle);
  void DoMove(const glm::vec3& position);
  // Tweens the object back to `originPosition` (world) over `duration` with
  // the default ease; when it arrives the state becomes Idle.
  void DoTurnBack(const glm::vec3& originPosition, float duration);

 protected:
  DragAbleItemView() = default;

  // Runs when the component is created, before the plane is laid.
  virtual void Init() {}
  virtual void OnIdle();
  virtual void OnDrag();
  virtual void OnTurnBack() {}

  // Reads the body's rest pose, sets the state to Idle and applies it.
  void EnableView();
  void Awake() override;
  void OnEnable() override { EnableView(); }

 private:
  void OnStateChange();

  platform::Tween rotateTween_;
  platform::Tween moveTween_;
};

}  // namespace pellucor
