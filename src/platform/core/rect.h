#pragma once
// An axis-aligned rectangle: lower-left corner and size. Used for UI
// rectangles, camera viewports and pixel areas alike.

#include <glm/vec2.hpp>

namespace platform {

struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  // Edges included.
  bool Contains(const glm::vec2& point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
