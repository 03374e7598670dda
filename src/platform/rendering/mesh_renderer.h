#pragma once
// Draws the mesh of the MeshFilter on the same object.

#include "platform/rendering/renderer.h"

namespace platform {

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  // The mesh's bounds in world space (see Renderer) when the object has a
  // MeshFilter with a mesh.
  Bounds WorldBounds() const override;
};

}  // namespace platform
