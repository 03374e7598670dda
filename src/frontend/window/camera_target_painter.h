#pragma once
// Paints what each enabled camera with a target texture sees into a
// texture of the renderer (made at the target's size, kept while the
// target lives), and has the texture cache draw that texture wherever the
// engine's target texture is shown (a raw image). Run before the screen is
// drawn, every drawn frame.

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class SceneManager;
class Texture;
}  // namespace platform

namespace frontend {

class TextureCache;
class WorldPainter;

class CameraTargetPainter {
 public:
  CameraTargetPainter(SDL_Renderer* renderer, WorldPainter& world, TextureCache& textures)
      : renderer_(renderer), world_(world), textures_(textures) {}
  ~CameraTargetPainter();
  CameraTargetPainter(const CameraTargetPainter&) = delete;
  CameraTargetPainter& operator=(const CameraTargetPainter&) = delete;

  void Paint(const platform::SceneManager& scenes);
  int TargetCount() const { return static_cast<int>(targets_.size()); }

 private:
  struct Target {
    std::weak_ptr<const platform::Texture> source;
    SDL_Texture* drawn = nullptr;
    int width = 0;
    int height = 0;
  };
  // The renderer's texture for `texture`, made (again) at its size.
  SDL_Texture* TargetFor(const std::shared_ptr<const platform::Texture>& texture);
  void DropGoneTargets();

  SDL_Renderer* renderer_;
  WorldPainter& world_;
  TextureCache& textures_;
  std::unordered_map<const platform::Texture*, Target> targets_;
};

}  // namespace frontend
