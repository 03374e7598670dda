#pragma once
// The physics queries game code makes of the world: colliders on scene
// objects and rays cast against them. Only the shapes and the nearest hit
// are modelled here.
//
// A collider takes part while it is active and enabled. Main thread only.

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace platform {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F};
  float distance = 0.0F;
  Collider* collider = nullptr;
};

// An infinite plane: every point p with dot(normal, p) + distance = 0.
struct Plane {
  Plane() = default;
  // Through `point`, facing `inNormal` (normalized here).
  Plane(const glm::vec3& inNormal, const glm::vec3& point);
  glm::vec3 normal{0.0F, 1.0F, 0.0F};
  float distance = 0.0F;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;
  // A trigger reports overlaps but is passed through by rays here.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The nearest point where `ray` enters the shape within `maxDistance`.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  // Every collider taking part, in wake order.
  static const std::vector<Collider*>& ActiveColliders();

 protected:
  Collider() = default;
  Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
};

// An axis-aligned box in the object's local space, placed by its transform.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;
  glm::vec3 center{0.0F};
  glm::vec3 size{1.0F};
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

// A sphere around a local centre; its radius scales with the largest axis
// of the object's scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;
  glm::vec3 center{0.0F};
  float radius = 0.5F;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

class Physics {
 public:
  // The nearest hit of a solid collider along `ray` within `maxDistance`.
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace platform
