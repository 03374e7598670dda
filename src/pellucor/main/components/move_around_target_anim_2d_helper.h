#pragma once
// Swings an object back and forth on an arc around its parent: `range` is
// the position on the arc in turns, its product with 2 pi both the angle of
// the position (radians) and what is compared with startAngle and endAngle,
// so the values set in the scene decide the visible swing.

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace pellucor {

enum class AnimType { Loop = 0, PingPong = 1, Restart = 2 };
enum class MoveAroundDirection { ClickWise = 0, CounterClockWise = 1 };

// Debug drawing for the scene editor; nothing is drawn in the running game.
struct GizmosExtensions {
  static void DrawWireArc(const glm::vec3& position, const glm::vec3& direction, float angleRange, float radius,
                          float maxSteps = 20);
};

class MoveAroundTargetAnim2DHelper : public platform::Cloneable<MoveAroundTargetAnim2DHelper> {
 public:
  float radius = 1.0F;
  float startAngle = 10.0F;
  float endAngle = 300.0F;
  float speed = 1.0F;
  AnimType animType = AnimType::PingPong;
  MoveAroundDirection direction = MoveAroundDirection::CounterClockWise;
  platform::ObjectRef<platform::Transform> moveObj;

  float range = 0.0F;
  float timeMultiply = -1.0F;

  float Angle() const;
  void SetMoveObjPosition();
  void MovePingPong();
  // What the editor draws for the component.
  void OnDrawGizmos() const;

 protected:
  void OnEnable() override;
  // Throws std::out_of_range for an animation type outside the enum.
  void Update() override;
};

}  // namespace pellucor
