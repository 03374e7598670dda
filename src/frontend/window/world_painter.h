#pragma once
// Draws the world of the loaded scenes through each enabled camera, in the
// order the cameras woke, clipped to the part of the screen each camera
// draws into: world texts at their objects' places, in front of the camera.

#include "frontend/window/viewport.h"

struct SDL_Renderer;

namespace platform {
class SceneManager;
}

namespace frontend {

class TextureCache;
class TextRenderer;

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
      : renderer_(renderer), textures_(textures), texts_(texts) {}

  void Draw(const platform::SceneManager& scenes, const Viewport& viewport);

 private:
  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& texts_;
};

}  // namespace frontend
