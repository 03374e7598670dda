#pragma once
// An axis-aligned box given by its centre and its full size on each axis
// (the extents are half the size), as colliders and renderers report their
// extent in the world.

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

struct Bounds {
  glm::vec3 center{0.0F};
  glm::vec3 size{0.0F};

  static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
    return {center, extents * 2.0F};
  }
  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5F, max - min}; }
  glm::vec3 Extents() const { return size * 0.5F; }
  glm::vec3 Min() const { return center - Extents(); }
  glm::vec3 Max() const { return center + Extents(); }

  // Grows the box to hold the point (or the other box).
  void Encapsulate(const glm::vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }

  // The box holding the eight corners of this one moved by `matrix`.
  Bounds Transformed(const glm::mat4& matrix) const {
    const glm::vec3 lo = Min();
    const glm::vec3 hi = Max();
    Bounds out{glm::vec3(matrix * glm::vec4(lo, 1.0F)), glm::vec3(0.0F)};
    for (int corner = 1; corner < 8; ++corner) {
      const glm::vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
      out.Encapsulate(glm::vec3(matrix * glm::vec4(p, 1.0F)));
    }
    return out;
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace platform
