#pragma once
// A 2D edge collider: an open or closed outline of points in the object's
// local space. Here it only holds the points; nothing collides with it.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"

namespace platform {

class EdgeCollider2D : public Cloneable<EdgeCollider2D> {
 public:
  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points) { points_ = std::move(points); }

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace platform
