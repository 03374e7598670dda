/*
 * Renders cameras into SDL textures and registers those with the texture cache under the engine
 * texture's address. Each Paint first drops targets whose engine texture has gone, then finds or
 * makes a target per camera and draws the world into it. The targets_ map owns the SDL textures,
 * so each one destroyed must also be replaced or cleared in the cache.
 */
#include "frontend/window/camera_target_painter.h"

#include "frontend/window/window_libraries.h"

#include <vector>

#include "frontend/window/texture_cache.h"
#include "frontend/window/viewport.h"
#include "frontend/window/world_painter.h"
#include "platform/assets/texture.h"
#include "platform/scene/camera.h"

namespace frontend {

// Needs the renderer and the texture cache still alive, so this object must be destroyed before
// them.
CameraTargetPainter::~CameraTargetPainter() {
  for (auto& [texture, target] : targets_) {
    textures_.ClearRenderTarget(texture);
    if (target.drawn) Sdl().DestroyTexture(target.drawn);
  }
}

SDL_Texture* CameraTargetPainter::TargetFor(const std::shared_ptr<const platform::Texture>& texture) {
  // Inserts an empty entry on first use; its null drawn pointer leads on to creation below.
  Target& target = targets_[texture.get()];
  // The lock comparison catches a different texture that now lives at the same address as an old
  // one.
  if (target.drawn && target.width == texture->Width() && target.height == texture->Height() &&
      target.source.lock() == texture) {
    return target.drawn;
  }
  if (target.drawn) Sdl().DestroyTexture(target.drawn);
  target = {texture, Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         texture->Width(), texture->Height()),
            texture->Width(), texture->Height()};
  if (target.drawn) {
    Sdl().SetTextureBlendMode(target.drawn, SDL_BLENDMODE_BLEND);
    textures_.SetRenderTarget(texture.get(), target.drawn);
  } else {
    // Removes any earlier registration, which would otherwise point at the texture destroyed
    // above. The entry stays with a null pointer, so the next Paint tries again.
    textures_.ClearRenderTarget(texture.get());
  }
  return target.drawn;
}

void CameraTargetPainter::DropGoneTargets() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.source.expired()) {
      // The key's texture is already destroyed here, so the pointer serves as a lookup key and
      // must not be dereferenced.
      textures_.ClearRenderTarget(it->first);
      if (it->second.drawn) Sdl().DestroyTexture(it->second.drawn);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

void CameraTargetPainter::Paint(const platform::SceneManager& scenes) {
  DropGoneTargets();
  for (platform::Camera* camera : platform::Camera::AllCameras()) {
    const std::shared_ptr<const platform::Texture> texture = camera->TargetTexture();
    if (!camera->IsActiveAndEnabled() || !texture || texture->Width() <= 0 || texture->Height() <= 0) continue;
    SDL_Texture* drawn = TargetFor(texture);
    if (!drawn || Sdl().SetRenderTarget(renderer_, drawn) != 0) continue;
    // Transparent where the camera sees nothing; one texture pixel a game pixel.
    Sdl().SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    Sdl().RenderClear(renderer_);
    Viewport pixels;
    pixels.screen = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    world_.DrawThrough(*camera, scenes, pixels);
    // Gives drawing back to the default target, so what is painted afterwards doesn't land in this
    // texture.
    Sdl().SetRenderTarget(renderer_, nullptr);
  }
}

}  // namespace frontend
