#pragma once
// An axis-aligned box given by its centre and its full size on each axis
// (the extents are half the size).

#include <glm/vec3.hpp>

namespace platform {

struct Bounds {
  glm::vec3 center{0.0F};
  glm::vec3 size{0.0F};

  static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
    return {center, extents * 2.0F};
  }
  glm::vec3 Extents() const { return size * 0.5F; }
  glm::vec3 Min() const { return center - Extents(); }
  glm::vec3 Max() const { return center + Extents(); }
};

}  // namespace platform
