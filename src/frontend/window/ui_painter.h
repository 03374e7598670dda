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
// The focused input field shows a blinking caret after its text.

#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "frontend/view/ui_walk.h"
#include "frontend/window/viewport.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace frontend {

class TextureCache;
class TextRenderer;

class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void Draw(const std::vector<UiElement>& elements, const Viewport& viewport);

 private:
  void DrawImage(const UiElement& element, const Viewport& viewport);
  void DrawRawImage(const UiElement& element, const Viewport& viewport);
  void DrawText(const UiElement& element, const Viewport& viewport);
  void DrawShape(const UiElement& element, const Viewport& viewport);
  void DrawCaption(const std::string& caption, const UiElement& element, const Viewport& viewport);
  void DrawCaret(const std::vector<UiElement>& elements, const Viewport& viewport);
  // `texture` (the whole of `uv`, fractions of it) over the element's
  // corners, tinted.
  void DrawTextured(SDL_Texture* texture, const UiElement& element, const std::array<glm::vec2, 4>& corners,
                    const glm::vec4& uv, const Viewport& viewport);
  void DrawNineSlice(SDL_Texture* texture, const SDL_FRect& dst, float corner, const platform::Color& color);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& texts_;
  SDL_Texture* roundFill_ = nullptr;
  SDL_Texture* roundEdge_ = nullptr;
};

}  // namespace frontend
