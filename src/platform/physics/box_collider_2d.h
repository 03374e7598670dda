#pragma once
// A 2D box collider: a rectangle of `size` around the object's position
// (plus `offset`), scaled with the object. Here it only holds the box; its
// world bounds are what callers read.

#include <glm/vec2.hpp>

#include "platform/core/bounds.h"
#include "platform/scene/game_object.h"

namespace platform {

class BoxCollider2D : public Cloneable<BoxCollider2D> {
 public:
  const glm::vec2& Size() const { return size_; }
  void SetSize(const glm::vec2& size) { size_ = size; }
  const glm::vec2& Offset() const { return offset_; }
  void SetOffset(const glm::vec2& offset) { offset_ = offset; }

  // The box in world space (z of the object, no depth).
  Bounds GetBounds() const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = transform.LossyScale();
    const glm::vec3 center = transform.TransformPoint({offset_, 0.0F});
    return {center, {size_.x * scale.x, size_.y * scale.y, 0.0F}};
  }

 private:
  glm::vec2 size_{1.0F, 1.0F};
  glm::vec2 offset_{0.0F, 0.0F};
};

}  // namespace platform
