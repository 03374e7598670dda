/*
 * Gives the default extent, a point at the object, and the conversion subclasses use for their own
 * boxes.
 */
#include "platform/rendering/renderer.h"

#include "platform/scene/game_object.h"

namespace platform {

Bounds Renderer::WorldBounds() const { return {GetTransform().Position(), glm::vec3(0.0F)}; }

Bounds Renderer::ToWorld(const Bounds& local) const { return local.Transformed(GetTransform().LocalToWorldMatrix()); }

}  // namespace platform
