#pragma once
// Draws the UI elements (ui_walk.h) into the window, back to front.
//
//   Image     its sprite, tinted by its colour, fitted when it keeps its
//             aspect, cut from the left by its fill amount. An image
//             without a sprite is a rounded shape in its colour; left at the
//             default white it takes the front end's colours so that screens,
//             popups and buttons stand apart: a full-screen backdrop, a
//             panel, or a button (a button that shows no text gets its
//             object's name as caption).
//   RawImage  its texture as it is, tinted.
//   Text      fitted into its rectangle, centred, in its colour.
// The focused input field shows a caret after its text when asked (the
// window blinks it).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "frontend/view/ui_walk.h"
#include "frontend/window/viewport.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {
class Texture;
}

namespace frontend {

class TextureCache;
class TextRenderer;

class UiPainter {
 public:
  // `software`: the renderer draws in software, so pictures are drawn from
  // copies scaled to their size and shapes from plain fills and corners.
  UiPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts, bool software);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  // `caret`: show the focused field's caret.
  void Draw(const std::vector<UiElement>& elements, const Viewport& viewport, bool caret);

 private:
  void DrawImage(const UiElement& element, const Viewport& viewport);
  void DrawRawImage(const UiElement& element, const Viewport& viewport);
  void DrawText(const UiElement& element, const Viewport& viewport);
  void DrawShape(const UiElement& element, const Viewport& viewport);
  void DrawCaption(const std::string& caption, const UiElement& element, const Viewport& viewport);
  void DrawCaret(const std::vector<UiElement>& elements, const Viewport& viewport);
  // The part `source` (pixels) of the engine's texture over the corners,
  // tinted by the element's colour.
  void DrawPicture(const std::shared_ptr<const platform::Texture>& texture, const SDL_Rect& source,
                   const UiElement& element, const std::array<glm::vec2, 4>& corners, const Viewport& viewport);
  // `texture` (the whole of `uv`, fractions of it) over the corners as two
  // triangles, tinted; untextured when null.
  void DrawTriangles(SDL_Texture* texture, const platform::Color& color, const std::array<glm::vec2, 4>& corners,
                     const glm::vec4& uv, const Viewport& viewport);
  // A rounded rectangle filled with `fill` and edged with `edge` (no edge
  // when they are equal), `corner` and `edgeWidth` in window pixels.
  void DrawRoundedRect(const SDL_Rect& dst, int corner, int edgeWidth, const platform::Color& fill,
                       const platform::Color& edge);
  void FillRect(const SDL_Rect& rect, const platform::Color& color);
  // A disk (or its border ring) of `radius` pixels, white, to be tinted.
  SDL_Texture* Circle(int radius, int ring);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& texts_;
  bool software_;
  std::map<std::pair<int, int>, SDL_Texture*> circles_;  // by radius and ring width (0: a disk)
};

}  // namespace frontend
