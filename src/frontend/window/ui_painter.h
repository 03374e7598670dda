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

class QuadDrawer;
class TextureCache;
class TextRenderer;

class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, QuadDrawer& quads, TextureCache& textures, TextRenderer& texts);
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
  SDL_Renderer* renderer_;
  QuadDrawer& quads_;
  TextureCache& textures_;
  TextRenderer& texts_;
};

}  // namespace frontend
