/*
 * Moves moveObj along a circular arc, one step per frame. OnEnable sets the starting range and
 * first direction; MovePingPong then picks the sign, advances range by the frame time and lets
 * SetMoveObjPosition place the object.
 */
#include "pellucor/main/components/move_around_target_anim_2d_helper.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/loop/frame_loop.h"

namespace pellucor {

void GizmosExtensions::DrawWireArc(const glm::vec3& /*position*/, const glm::vec3& /*direction*/,
                                   float /*angleRange*/, float /*radius*/, float /*maxSteps*/) {}

float MoveAroundTargetAnim2DHelper::Angle() const { return range * 2.0F * std::numbers::pi_v<float>; }

void MoveAroundTargetAnim2DHelper::OnEnable() {
  range = startAngle;
  timeMultiply = direction == MoveAroundDirection::CounterClockWise ? -1.0F : 1.0F;
}

void MoveAroundTargetAnim2DHelper::Update() {
  if (!IsActiveAndEnabled() || !moveObj) return;
  switch (animType) {
    case AnimType::Loop:
    case AnimType::Restart:
      return;
    case AnimType::PingPong:
      MovePingPong();
      return;
    default:
      throw std::out_of_range("animType");
  }
}

void MoveAroundTargetAnim2DHelper::MovePingPong() {
  const float angle = Angle();
  // The sign is chosen before the step, so the angle can pass a bound by one step and turns back
  // on the next frame. With endAngle 300 the turn comes once range exceeds about 47.7, since 300 /
  // (2 pi) is 47.7.
  if (angle > endAngle) timeMultiply = -1.0F;
  if (angle < startAngle) timeMultiply = 1.0F;
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const float delta = loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
  range += timeMultiply * delta * speed;
  SetMoveObjPosition();
}

void MoveAroundTargetAnim2DHelper::SetMoveObjPosition() {
  platform::Transform* moved = moveObj.Get();
  if (!moved) return;
  const float angle = Angle();
  const float z = moved->Position().z;
  // The minus sign puts angle 0 at the left, (-radius, 0), and pi / 2 at the top, (0, radius), so
  // a growing angle runs clockwise.
  moved->SetLocalPosition({-std::cos(angle) * radius, std::sin(angle) * radius, z * radius});
}

void MoveAroundTargetAnim2DHelper::OnDrawGizmos() const {
  GizmosExtensions::DrawWireArc(GetTransform().Position(), {1, 0, 0}, startAngle, range, 20);
}

}  // namespace pellucor
