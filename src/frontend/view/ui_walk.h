#pragma once
// The visible part of the UI trees, walked as the event system ranks hits:
// root canvases in the order they woke, each depth-first in sibling order,
// then ordered by effective sort order (a nested canvas that overrides
// sorting uses its own) and, within one order, by the walk. Both front ends
// read the UI through this: the window draws the elements, the terminal
// describes them.
//
// An element is an enabled Image, RawImage or Text on an active object under
// an active canvas, whose alpha (its colour's times every enabled canvas
// group's above it) is above zero. An element at or below a widget switched
// off (a selectable whose own interactable flag is off) is dimmed; the
// "Fill" image right below a slider shows the slider's value.

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"

namespace platform {
class Graphic;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace frontend {

enum class UiElementKind { Image, RawImage, Text };

struct UiElement {
  UiElementKind kind = UiElementKind::Image;
  const platform::Graphic* graphic = nullptr;  // the Image, RawImage or Text
  const platform::GameObject* object = nullptr;
  // The rectangle's corners in screen pixels (origin lower left): lower
  // left, upper left, upper right, lower right.
  std::array<glm::vec2, 4> corners{};
  // The graphic's colour, its alpha multiplied by the groups' alpha.
  platform::Color color;
  int sortingOrder = 0;
  int drawOrder = 0;  // larger is drawn later (in front)
  int depth = 0;      // objects between the element and its root canvas
  bool dimmed = false;
  // The "Fill" image of a slider shows the slider's value as the part of
  // its width it covers.
  bool sliderFill = false;
  float sliderValue = 1.0F;

  const platform::Image* AsImage() const;
  const platform::RawImage* AsRawImage() const;
  const platform::Text* AsText() const;
  // True when the corners form an upright rectangle.
  bool IsAxisAligned() const;
  glm::vec2 Center() const { return (corners[0] + corners[2]) * 0.5F; }
  glm::vec2 Size() const { return corners[2] - corners[0]; }
};

// The elements back to front (the order to draw them in).
std::vector<UiElement> CollectUiElements();

}  // namespace frontend
