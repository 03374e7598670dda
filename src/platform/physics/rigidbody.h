#pragma once
// A rigid body: makes its object (and the colliders on it and below it) a
// body the physics moves on the fixed step and lets its colliders report
// trigger contacts. Motion is kept simple: a dynamic body (not kinematic)
// that uses gravity gains Physics::Gravity() per second of fixed time in
// velocity, and every dynamic body moves by its velocity; bodies pass
// through each other, and a falling one rests on static solid colliders
// (see physics_world.h); there is no other collision response. A
// kinematic body moves only where code puts it.
//
// Main thread only.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace platform {

class Rigidbody : public Cloneable<Rigidbody, Component> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other) = default;
  ~Rigidbody() override;

  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
  const glm::vec3& Velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& velocity) { velocity_ = velocity; }

  // The object's world position.
  glm::vec3 Position() const { return GetTransform().Position(); }

  // Every body whose object is active, in the order they became active.
  static const std::vector<Rigidbody*>& ActiveBodies();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool useGravity_ = true;
  bool isKinematic_ = false;
  glm::vec3 velocity_{0.0F};
};

}  // namespace platform
