#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace platform {

namespace {

std::vector<Collider*>& Registry() {
  static std::vector<Collider*> colliders;
  return colliders;
}

void Unregister(Collider* collider) { std::erase(Registry(), collider); }

}  // namespace

Plane::Plane(const glm::vec3& inNormal, const glm::vec3& point)
    : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), point)) {}

Collider::~Collider() { Unregister(this); }

void Collider::OnEnable() {
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Collider::OnDisable() { Unregister(this); }

const std::vector<Collider*>& Collider::ActiveColliders() { return Registry(); }

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  // In the box's local space the box is axis-aligned; distances are measured
  // back in world space.
  const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0F));
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0F));
  const glm::vec3 low = center - size * 0.5F;
  const glm::vec3 high = center + size * 0.5F;
  float enter = 0.0F;
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0F;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-12F) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    float near = (low[axis] - origin[axis]) / direction[axis];
    float far = (high[axis] - origin[axis]) / direction[axis];
    float sign = -1.0F;
    if (near > far) {
      std::swap(near, far);
      sign = 1.0F;
    }
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      enterSign = sign;
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  const glm::vec3 localPoint = origin + direction * enter;
  const glm::vec3 worldPoint = GetTransform().TransformPoint(localPoint);
  const float distance = glm::length(worldPoint - ray.origin);
  if (distance > maxDistance) return false;
  glm::vec3 localNormal(0.0F);
  if (enterAxis >= 0) localNormal[enterAxis] = enterSign;
  hit.point = worldPoint;
  hit.normal = enterAxis >= 0 ? glm::normalize(glm::vec3(GetTransform().LocalToWorldMatrix() * glm::vec4(localNormal, 0.0F)))
                              : -ray.direction;
  hit.distance = distance;
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const glm::vec3 scale = GetTransform().LossyScale();
  const float worldRadius = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const glm::vec3 worldCenter = GetTransform().TransformPoint(center);
  const glm::vec3 toCenter = ray.origin - worldCenter;
  const float b = glm::dot(toCenter, ray.direction);
  const float c = glm::dot(toCenter, toCenter) - worldRadius * worldRadius;
  const float discriminant = b * b - c;
  if (discriminant < 0.0F) return false;
  const float root = std::sqrt(discriminant);
  float distance = -b - root;
  if (distance < 0.0F) distance = c <= 0.0F ? 0.0F : -b + root;  // from inside: the origin itself
  if (distance < 0.0F || distance > maxDistance) return false;
  hit.point = ray.GetPoint(distance);
  hit.normal = c <= 0.0F ? -ray.direction : glm::normalize(hit.point - worldCenter);
  hit.distance = distance;
  hit.collider = const_cast<SphereCollider*>(this);
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  bool found = false;
  RaycastHit candidate;
  for (const Collider* collider : Collider::ActiveColliders()) {
    if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
    if (collider->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

}  // namespace platform
