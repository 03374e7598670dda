/*
 * Takes the extent from the mesh in the object's MeshFilter, or the base's empty box when there is
 * none.
 */
#include "platform/rendering/mesh_renderer.h"

#include "platform/rendering/mesh_filter.h"
#include "platform/scene/game_object.h"

namespace platform {

Bounds MeshRenderer::WorldBounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->SharedMesh()) return Renderer::WorldBounds();
  return ToWorld(filter->SharedMesh()->GetBounds());
}

}  // namespace platform
