#pragma once
// The drawing both painters share: pictures over four screen corners, flat
// or textured triangles, plain and rounded rectangles. Corners are game
// screen points (origin lower left): lower left, upper left, upper right,
// lower right.
//
// On a renderer that draws in software, an upright picture is drawn from a
// copy scaled to its size, an opaque one without blending, rounded
// rectangles from plain fills with four small corners coloured beforehand,
// and a large see-through fill as a copy of a plain picture of its colour
// faded by its alpha: what such a renderer does fast (it blends a flat
// colour, or a tinted picture, pixel by pixel in slow generic code).

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "frontend/window/viewport.h"
#include "platform/core/color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {
class Texture;
}

namespace frontend {

class TextureCache;

// A colour component from 0 to 1 as a byte, rounded (outside values held).
std::uint8_t ColorChannel(float value);
// Tints `texture` by `color` (its alpha too).
void Tint(SDL_Texture* texture, const platform::Color& color);
// The window rectangle, in whole pixels, of upright corners.
SDL_Rect WindowRect(const std::array<glm::vec2, 4>& corners, const Viewport& viewport);
// True when the corners form an upright, unmirrored rectangle.
bool IsUpright(const std::array<glm::vec2, 4>& corners);

class QuadDrawer {
 public:
  QuadDrawer(SDL_Renderer* renderer, TextureCache& textures, bool software)
      : renderer_(renderer), textures_(textures), software_(software) {}
  ~QuadDrawer();
  QuadDrawer(const QuadDrawer&) = delete;
  QuadDrawer& operator=(const QuadDrawer&) = delete;

  // The part `source` (pixels, rows from the top) of the engine's texture
  // over the corners, tinted by `color`.
  void DrawPicture(const std::shared_ptr<const platform::Texture>& texture, const SDL_Rect& source,
                   const std::array<glm::vec2, 4>& corners, const platform::Color& color, const Viewport& viewport);
  // `texture` (the part `uv` of it, as fractions) over the corners as two
  // triangles, tinted; flat when null.
  void DrawTriangles(SDL_Texture* texture, const platform::Color& color, const std::array<glm::vec2, 4>& corners,
                     const glm::vec4& uv, const Viewport& viewport);
  // A rounded rectangle filled with `fill` and edged with `edge` (no edge
  // when they are equal), `corner` and `edgeWidth` in window pixels.
  void DrawRoundedRect(const SDL_Rect& dst, int corner, int edgeWidth, const platform::Color& fill,
                       const platform::Color& edge);
  void FillRect(const SDL_Rect& rect, const platform::Color& color);
  // Ends a frame: plain pictures not drawn for a while are dropped.
  void EndFrame();

 private:
  struct Kept {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  using ColorKey = std::uint32_t;  // 0xRRGGBB

  // A disk (or its border ring) of `radius` pixels in `color` (RGB), its
  // alpha the coverage.
  SDL_Texture* Circle(int radius, int ring, ColorKey color);
  // An opaque picture of `color` (RGB), at least width x height.
  SDL_Texture* Plain(int width, int height, ColorKey color);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  bool software_;
  std::map<std::tuple<int, int, ColorKey>, Kept> circles_;  // by radius, ring width (0: a disk), colour
  std::map<ColorKey, Kept> plains_;
  long frame_ = 0;
};

}  // namespace frontend
