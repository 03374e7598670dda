#pragma once
// A mesh: vertex positions with optional uvs and normals, and triangles as
// triples of vertex indices. What a renderer would draw; code builds and
// reads it, nothing draws it here.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/bounds.h"
#include "platform/scene/object.h"

namespace platform {

class Mesh : public Object {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& Name() const { return name_; }

  const std::vector<glm::vec3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  const std::vector<glm::vec2>& Uvs() const { return uvs_; }
  const std::vector<glm::vec3>& Normals() const { return normals_; }
  // Set by RecalculateBounds (and by SetVertices on an empty mesh).
  const Bounds& GetBounds() const { return bounds_; }

  // Empties every list; the bounds become empty at the origin.
  void Clear();
  void SetVertices(std::vector<glm::vec3> vertices) { vertices_ = std::move(vertices); }
  // Triangle indices must name existing vertices; throws
  // std::out_of_range (changing nothing) otherwise, or when the count is
  // not a multiple of 3.
  void SetTriangles(std::vector<int> triangles);
  void SetUvs(std::vector<glm::vec2> uvs) { uvs_ = std::move(uvs); }
  void SetNormals(std::vector<glm::vec3> normals) { normals_ = std::move(normals); }
  void RecalculateBounds();

 private:
  std::string name_;
  std::vector<glm::vec3> vertices_;
  std::vector<int> triangles_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::vec3> normals_;
  Bounds bounds_;
};

}  // namespace platform
