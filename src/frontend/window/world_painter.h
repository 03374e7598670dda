#pragma once
// Draws the world of the loaded scenes through each enabled camera, in the
// order the cameras woke, clipped to the part of the screen each camera
// draws into: sprite renderers (their sprites, tinted) and mesh renderers
// (their meshes' triangles in the material's colour, shaded by how they
// face the camera), back to front by sorting layer, order in the layer and
// distance; then the world texts at their objects' places.

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/window/draw_list.h"
#include "frontend/window/viewport.h"

struct SDL_Renderer;

namespace platform {
class Camera;
class MeshRenderer;
class Renderer;
class WorldText;
class SceneManager;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

class QuadDrawer;
class TextRenderer;
class TextureCache;

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, QuadDrawer& quads, TextureCache& textures, TextRenderer& texts)
      : renderer_(renderer), quads_(quads), textures_(textures), texts_(texts) {}

  // Every enabled camera that draws on the screen (not into a texture).
  // `record` may be null; sprites and world texts drawn are recorded in it.
  void Draw(const platform::SceneManager& scenes, const Viewport& viewport, DrawList* record = nullptr);
  // What `camera` shows, into the current render target as `viewport` maps it.
  void DrawThrough(const platform::Camera& camera, const platform::SceneManager& scenes, const Viewport& viewport);
  // Feeds `mix` with everything Draw would show, so a change is seen.
  void AddToSignature(const platform::SceneManager& scenes, const std::function<void(std::uint64_t)>& mix) const;

 private:
  void DrawCamera(const platform::Camera& camera, const std::vector<platform::Renderer*>& renderers,
                  const std::vector<platform::WorldText*>& texts, const Viewport& viewport, DrawList* record);
  void DrawSprite(const platform::Camera& camera, const platform::SpriteRenderer& sprite, const Viewport& viewport,
                  DrawList* record);
  void DrawMesh(const platform::Camera& camera, const platform::MeshRenderer& mesh, const Viewport& viewport);

  SDL_Renderer* renderer_;
  QuadDrawer& quads_;
  TextureCache& textures_;
  TextRenderer& texts_;
};

}  // namespace frontend
