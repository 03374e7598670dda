/*
 * Takes the extent from the sprite, or the base's empty box without one.
 */
#include "platform/rendering/sprite_renderer.h"

#include "platform/scene/game_object.h"

namespace platform {

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite_) return Renderer::WorldBounds();
  return ToWorld(sprite_->LocalBounds());
}

}  // namespace platform
