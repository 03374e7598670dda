/*
 * Checks and stores mesh data. Vertices must be set before the triangles that index them, and
 * RecalculateBounds must be called after the vertices change.
 */
#include "platform/rendering/mesh.h"

#include <stdexcept>
#include <string>

namespace platform {

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  uvs_.clear();
  normals_.clear();
  bounds_ = {};
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    throw std::out_of_range("mesh " + name_ + ": " + std::to_string(triangles.size()) +
                            " triangle indices are not whole triangles");
  }
  for (int index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
      throw std::out_of_range("mesh " + name_ + ": triangle index " + std::to_string(index) + " of " +
                              std::to_string(vertices_.size()) + " vertices");
    }
  }
  triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from the first vertex rather than the origin keeps the origin out of the box of a
  // mesh that lies away from it.
  bounds_ = {vertices_.front(), glm::vec3(0.0F)};
  for (const glm::vec3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace platform
