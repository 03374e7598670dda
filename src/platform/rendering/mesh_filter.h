#pragma once
// Holds the mesh of its object for the object's MeshRenderer. The mesh is
// shared: copies of the object (Instantiate) point at the same mesh.

#include <memory>
#include <utility>

#include "platform/rendering/mesh.h"
#include "platform/scene/component.h"

namespace platform {

class MeshFilter : public Cloneable<MeshFilter> {
 public:
  // May be null.
  const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace platform
