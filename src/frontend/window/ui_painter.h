#pragma once
// Draws the UI elements (ui_walk.h) into the window, back to front.
//
//   Image     its sprite, tinted by its colour, fitted when it keeps its
//             aspect, cut from the left by its fill amount (and by its
//             slider's value when it is the slider's fill). An image
//             without a sprite is a rounded shape in its colour; left at the
//             default white it takes the front end's colours so that screens,
//             popups, buttons and text fields stand apart: a full-screen
//             backdrop, a panel, a field, a bar, or a button (a button that
//             shows no text, and that no other text or picture lies over,
//             gets its object's name as caption). The image of a button
//             that has none of its own, covering it, is that button's face.
//   RawImage  its texture as it is, tinted; nothing while it has none.
//   Text      laid out inside its rectangle (wrapped at spaces, shrunk to
//             fit, never breaking a word), centred, in its colour.
// Whatever lies at or below a widget that is switched off is drawn dimmed.
// The focused input field shows a caret after its text when asked (the
// window blinks it).
//
// When given a draw list, each text, picture and button drawn is recorded
// in it (draw_list.h).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "frontend/view/ui_walk.h"
#include "frontend/window/draw_list.h"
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

  // `caret`: show the focused field's caret. `record` may be null.
  void Draw(const std::vector<UiElement>& elements, const Viewport& viewport, bool caret, DrawList* record);

 private:
  // What the frame being drawn needs to know across its elements.
  struct FrameState {
    const Viewport* viewport = nullptr;
    DrawList* record = nullptr;
    // Screen rectangles of the texts drawn this frame, and the objects of
    // its pictures, for captions.
    std::vector<std::array<glm::vec2, 4>> textCorners;
    std::vector<const platform::GameObject*> pictures;
    // Objects with elements of their descendants drawn this frame.
    std::unordered_map<const platform::GameObject*, bool> holdsElements;
    // Where each text element's lines were drawn (window pixels).
    std::unordered_map<const platform::Graphic*, DrawnRect> ink;
    // The buttons recorded so far.
    std::unordered_set<const platform::GameObject*> buttons;
  };

  void DrawImage(const UiElement& element, FrameState& frame);
  void DrawRawImage(const UiElement& element, FrameState& frame);
  void DrawText(const UiElement& element, FrameState& frame);
  // A sprite-less image; `blank` when it stands where a picture belongs.
  void DrawShape(const UiElement& element, FrameState& frame);
  void DrawCaption(const std::string& caption, const UiElement& element, FrameState& frame);
  void DrawCaret(const std::vector<UiElement>& elements, FrameState& frame);
  void RecordButton(const UiElement& element, FrameState& frame, bool captioned);

  SDL_Renderer* renderer_;
  QuadDrawer& quads_;
  TextureCache& textures_;
  TextRenderer& texts_;
};

}  // namespace frontend
