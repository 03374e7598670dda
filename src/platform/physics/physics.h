#pragma once
// The physics queries game code makes of the world: colliders on scene
// objects, rays cast against them, planes, and whether two colliders
// overlap. Rigid bodies and the fixed-step simulation that reports trigger
// contacts are in rigidbody.h and physics_world.h.
//
// A collider takes part while it is active and enabled. Main thread only.

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace platform {

class Collider;
class Rigidbody;

// Where a ray met a collider.
struct RaycastHit {
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F};
  float distance = 0.0F;
  Collider* collider = nullptr;
  // The rigid body the collider belongs to (Collider::AttachedRigidbody), or null.
  Rigidbody* rigidbody = nullptr;
};

// An infinite plane: every point p with dot(normal, p) + distance = 0.
struct Plane {
  Plane() = default;
  // Through `point`, facing `inNormal` (normalized here).
  Plane(const glm::vec3& inNormal, const glm::vec3& point);
  // Through three points, facing the side from which a, b, c run clockwise
  // (normal = normalize(cross(b - a, c - a))). Three points on one line give
  // a zero normal: such a plane meets no ray.
  Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

  // Where `ray` meets the plane: true with `enter` the distance along the ray
  // when it meets it in front of its origin. False when the ray runs parallel
  // to the plane (the dot product of its direction and the normal is zero to
  // within 8 times the smallest positive float; `enter` is then 0) or meets it
  // at or behind its origin (`enter` is then that distance, 0 or negative).
  bool Raycast(const Ray& ray, float& enter) const;
  // The signed distance of `point` from the plane, positive on the normal's side.
  float GetDistanceToPoint(const glm::vec3& point) const;

  glm::vec3 normal{0.0F, 1.0F, 0.0F};
  float distance = 0.0F;
};

// A collider's shape in world space, for overlap tests.
struct WorldBox {
  glm::vec3 center{0.0F};
  glm::vec3 axes[3]{{1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}, {0.0F, 0.0F, 1.0F}};  // unit length
  glm::vec3 halfExtents{0.5F};
};
struct WorldSphere {
  glm::vec3 center{0.0F};
  float radius = 0.5F;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;
  // A trigger reports overlaps but is passed through by rays here.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The nearest point where `ray` enters the shape within `maxDistance`.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  // True when the two shapes share a point of their insides (touching
  // surfaces do not count). Whether either takes part is not looked at.
  bool Overlaps(const Collider& other) const;

  // The rigid body on this object or, failing that, on the nearest ancestor
  // that has one; null when there is none.
  Rigidbody* AttachedRigidbody() const;

  // The lowest and the highest world height of the shape.
  float WorldBottom() const;
  float WorldTop() const;

  // Every collider taking part, in the order they started to.
  static const std::vector<Collider*>& ActiveColliders();

 protected:
  // The shape placed in the world: a box or a sphere.
  virtual bool IsSphere() const = 0;
  virtual WorldBox GetWorldBox() const { return {}; }
  virtual WorldSphere GetWorldSphere() const { return {}; }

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

 protected:
  bool IsSphere() const override { return false; }
  WorldBox GetWorldBox() const override;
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

 protected:
  bool IsSphere() const override { return true; }
  WorldSphere GetWorldSphere() const override;
};

class Physics {
 public:
  // The nearest hit of a solid collider along `ray` within `maxDistance`.
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity());

  // The acceleration of every rigid body that uses gravity (world units per
  // second squared).
  static glm::vec3 Gravity();
  static void SetGravity(const glm::vec3& gravity);
};

}  // namespace platform
