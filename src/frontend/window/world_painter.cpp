#include "frontend/window/world_painter.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "frontend/text/rich_text.h"
#include "frontend/window/text_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world_text.h"

namespace frontend {
namespace {

// A world text's line height, in game pixels.
constexpr float kWorldTextPixels = 44.0F;
constexpr SDL_Color kWorldText{40, 40, 48, 255};

SDL_Rect WindowRectOf(const platform::Rect& screen, const Viewport& viewport) {
  const glm::vec2 upperLeft = viewport.ToWindow({screen.x, screen.y + screen.height});
  const glm::vec2 lowerRight = viewport.ToWindow({screen.x + screen.width, screen.y});
  return {static_cast<int>(std::floor(upperLeft.x)), static_cast<int>(std::floor(upperLeft.y)),
          static_cast<int>(std::ceil(lowerRight.x - upperLeft.x)), static_cast<int>(std::ceil(lowerRight.y - upperLeft.y))};
}

}  // namespace

void WorldPainter::Draw(const platform::SceneManager& scenes, const Viewport& viewport) {
  const std::vector<platform::WorldText*> texts = scenes.FindObjectsOfType<platform::WorldText>();
  for (platform::Camera* camera : platform::Camera::AllCameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    const SDL_Rect clip = WindowRectOf(camera->PixelRect(), viewport);
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const platform::WorldText* text : texts) {
      if (!text->IsActiveAndEnabled()) continue;
      const glm::vec3 at = camera->WorldToScreenPoint(text->GetTransform().Position());
      if (at.z <= camera->NearClipPlane() || at.z > camera->FarClipPlane()) continue;
      const float line = kWorldTextPixels * viewport.scale;
      const TextImage* image = texts_.Layout(StripColorTags(text->GetText()), {line * 20.0F, line * 1.3F},
                                             static_cast<int>(line));
      if (!image) continue;
      const glm::vec2 center = viewport.ToWindow({at.x, at.y});
      SDL_SetTextureColorMod(image->texture, kWorldText.r, kWorldText.g, kWorldText.b);
      SDL_SetTextureAlphaMod(image->texture, kWorldText.a);
      const SDL_FRect dst{center.x - image->width * 0.5F, center.y - image->height * 0.5F,
                          static_cast<float>(image->width), static_cast<float>(image->height)};
      SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace frontend
