/*
 * Answers ray, overlap and height queries on box and sphere colliders with direct geometry.
 * Colliders join one shared list when enabled and leave it when disabled or destroyed;
 * Physics::Raycast walks that list and keeps the nearest hit. World shapes are worked out from the
 * transform on each call, so a moved object needs no update step here. Gravity is only stored and
 * handed out.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/physics/rigidbody.h"

namespace platform {

namespace {

// A function-local static is built on first use, so it is ready whatever the order of static
// initialisation. The list does not own its colliders, so each must be taken out before its memory
// goes.
std::vector<Collider*>& ColliderRegistry() {
  static std::vector<Collider*> colliders;
  return colliders;
}

// Erasing an absent collider does nothing, so OnDisable and the destructor may both call this.
void Unregister(Collider* collider) { std::erase(ColliderRegistry(), collider); }

glm::vec3& GravityValue() {
  static glm::vec3 gravity{0.0F, -9.81F, 0.0F};
  return gravity;
}

// The engine's "approximately zero" for a dot product.
bool NearlyZero(float value) { return std::abs(value) < 8.0F * std::numeric_limits<float>::denorm_min(); }

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  // Very short vectors give zero, since dividing by their length would blow up rounding noise or
  // yield NaN.
  return length > 1e-5F ? v / length : glm::vec3(0.0F);
}

// [SECTION] Overlap tests

glm::vec3 ClosestPointInBox(const WorldBox& box, const glm::vec3& point) {
  const glm::vec3 offset = point - box.center;
  glm::vec3 closest = box.center;
  for (int axis = 0; axis < 3; ++axis) {
    // Needs unit axes at right angles to each other. A point inside the box is not clamped on any
    // axis and comes back as itself, up to rounding.
    const float along = std::clamp(glm::dot(offset, box.axes[axis]), -box.halfExtents[axis], box.halfExtents[axis]);
    closest += box.axes[axis] * along;
  }
  return closest;
}

bool SpheresOverlap(const WorldSphere& a, const WorldSphere& b) {
  const glm::vec3 between = a.center - b.center;
  const float reach = a.radius + b.radius;
  // Compares squares to save the root. The test is strict, so touching is no overlap: radii 1 and
  // 2 at distance 3 compare 9 < 9.
  return glm::dot(between, between) < reach * reach;
}

bool SphereOverlapsBox(const WorldSphere& sphere, const WorldBox& box) {
  const glm::vec3 offset = sphere.center - ClosestPointInBox(box, sphere.center);
  return glm::dot(offset, offset) < sphere.radius * sphere.radius;
}

// How far the box reaches along the unit `axis` from its centre.
float Reach(const WorldBox& box, const glm::vec3& axis) {
  float reach = 0.0F;
  // Each half axis adds its projected length. A unit cube turned 45 degrees about z reaches about
  // 0.354 + 0.354 = 0.707 along x.
  for (int i = 0; i < 3; ++i) reach += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
  return reach;
}

// Separating axes: the six face normals and the nine edge cross products.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
  const glm::vec3 between = b.center - a.center;
  const auto separates = [&](const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-6F) return false;  // parallel edges: covered by the face axes
    const glm::vec3 unit = axis / length;
    // Equality counts as separated, so boxes that merely touch do not overlap, as with spheres.
    return std::abs(glm::dot(between, unit)) >= Reach(a, unit) + Reach(b, unit);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
  }
  // Two tilted boxes can pass each other edge to edge with no face axis showing the gap; the cross
  // products find those cases.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

// Points p of the plane satisfy dot(normal, p) + distance = 0. With normal +y through (0, 2, 0)
// the distance is -2.
Plane::Plane(const glm::vec3& inNormal, const glm::vec3& point)
    : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), point)) {}

// The distance is computed from the normal member, so Plane must declare normal before distance.
// Three points on one line give a zero normal.
Plane::Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
    : normal(NormalizedOrZero(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float facing = glm::dot(ray.direction, normal);
  if (NearlyZero(facing)) {
    enter = 0.0F;
    return false;
  }
  // For the plane y = 2, a ray from (0, 5, 0) straight down has facing -1 and enters at 3. If the
  // plane lies behind the origin the result is false, but enter still holds the negative value.
  enter = -(glm::dot(ray.origin, normal) + distance) / facing;
  return enter > 0.0F;
}

float Plane::GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }

Collider::~Collider() { Unregister(this); }

void Collider::OnEnable() {
  // The search keeps a collider from being listed twice, which would make ray casts test it twice.
  if (std::find(ColliderRegistry().begin(), ColliderRegistry().end(), this) == ColliderRegistry().end()) ColliderRegistry().push_back(this);
}

void Collider::OnDisable() { Unregister(this); }

const std::vector<Collider*>& Collider::ActiveColliders() { return ColliderRegistry(); }

Rigidbody* Collider::AttachedRigidbody() const {
  // The search starts at the collider's own object and goes up, so the nearest body wins over one
  // further up.
  for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
    if (auto* body = at->GetGameObject().GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}

namespace {

// Half the shape's extent along the world's up axis.
float HalfHeight(const WorldBox& box) {
  float half = 0.0F;
  for (int i = 0; i < 3; ++i) half += std::abs(box.axes[i].y) * box.halfExtents[i];
  return half;
}

}  // namespace

float Collider::WorldBottom() const {
  if (IsSphere()) {
    const WorldSphere sphere = GetWorldSphere();
    return sphere.center.y - sphere.radius;
  }
  const WorldBox box = GetWorldBox();
  return box.center.y - HalfHeight(box);
}

float Collider::WorldTop() const {
  if (IsSphere()) {
    const WorldSphere sphere = GetWorldSphere();
    return sphere.center.y + sphere.radius;
  }
  const WorldBox box = GetWorldBox();
  return box.center.y + HalfHeight(box);
}

bool Collider::Overlaps(const Collider& other) const {
  if (IsSphere() && other.IsSphere()) return SpheresOverlap(GetWorldSphere(), other.GetWorldSphere());
  if (IsSphere()) return SphereOverlapsBox(GetWorldSphere(), other.GetWorldBox());
  // The sphere-box test takes the sphere first, so the two colliders swap places here.
  if (other.IsSphere()) return SphereOverlapsBox(other.GetWorldSphere(), GetWorldBox());
  return BoxesOverlap(GetWorldBox(), other.GetWorldBox());
}

WorldBox BoxCollider::GetWorldBox() const {
  // The local box's half axes carried into the world keep rotation and
  // scale; their lengths are the half extents.
  const glm::mat3 toWorld(GetTransform().LocalToWorldMatrix());
  WorldBox box;
  box.center = GetTransform().TransformPoint(center);
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 half = toWorld[axis] * (std::abs(size[axis]) * 0.5F);
    const float length = glm::length(half);
    box.halfExtents[axis] = length;
    glm::vec3 unit(0.0F);
    unit[axis] = 1.0F;
    // A side of size or scale 0 has no direction left; a unit axis stands in, and its half extent
    // of 0 makes the box flat there.
    box.axes[axis] = length > 0.0F ? half / length : unit;
  }
  return box;
}

WorldSphere SphereCollider::GetWorldSphere() const {
  const glm::vec3 scale = GetTransform().LossyScale();
  return {GetTransform().TransformPoint(center),
          radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  // In the box's local space the box is axis-aligned; distances are measured
  // back in world space.
  const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0F));
  // The w of 0 leaves out the translation. The result is not normalized, so a parameter along the
  // local ray marks the same point on the world ray.
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0F));
  const glm::vec3 low = center - size * 0.5F;
  const glm::vec3 high = center + size * 0.5F;
  // Clips the ray against the three pairs of faces and keeps the stretch inside all of them.
  // Starting at 0 rejects boxes behind the origin. For a unit box at the origin and a ray from x =
  // -2 along +x, the x faces give 1.5 and 2.5, so it enters at 1.5 with normal -x.
  float enter = 0.0F;
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0F;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
    // them, otherwise they set no limit.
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
  // With no entering face the ray started inside or on the box: the hit is then at the origin, and
  // its normal points back along the ray.
  if (enterAxis >= 0) localNormal[enterAxis] = enterSign;
  hit.point = worldPoint;
  hit.normal = enterAxis >= 0 ? glm::normalize(glm::vec3(GetTransform().LocalToWorldMatrix() * glm::vec4(localNormal, 0.0F)))
                              : -ray.direction;
  hit.distance = distance;
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const WorldSphere sphere = GetWorldSphere();
  const float worldRadius = sphere.radius;
  const glm::vec3 worldCenter = sphere.center;
  const glm::vec3 toCenter = ray.origin - worldCenter;
  // This quadratic holds for a unit ray direction. From 5 units away, aimed at the centre of a
  // sphere of radius 2, b = -5 and c = 21, so the discriminant is 4 and the distance 5 - 2 = 3.
  const float b = glm::dot(toCenter, ray.direction);
  const float c = glm::dot(toCenter, toCenter) - worldRadius * worldRadius;
  const float discriminant = b * b - c;
  if (discriminant < 0.0F) return false;
  const float root = std::sqrt(discriminant);
  float distance = -b - root;
  // c is at most 0 when the origin is inside or on the sphere. For a sphere behind the ray both
  // roots are negative, and the next check rejects it.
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
  // This is the live list, so nothing called in the loop may enable or disable a collider. On
  // equal distances the earlier entry stays, and on a miss the caller's hit is left untouched.
  for (const Collider* collider : Collider::ActiveColliders()) {
    if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
    if (collider->Raycast(ray, maxDistance, candidate) && (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  // Looked up once for the winner, which spares the walk up the parents for nearer-so-far
  // candidates.
  if (found) hit.rigidbody = hit.collider->AttachedRigidbody();
  return found;
}

glm::vec3 Physics::Gravity() { return GravityValue(); }
void Physics::SetGravity(const glm::vec3& gravity) { GravityValue() = gravity; }

}  // namespace platform
