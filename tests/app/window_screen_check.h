#pragma once
// What a player would find wrong on one drawn screen, read from the
// window's draw list: texts on top of each other, texts out of their
// rectangles or with a word cut, pictures drawn as the blank stand-in, and
// things to touch (buttons, named objects of the world) outside the window.
// Whatever a later opaque shape covers is not seen, so it is not judged.

#include <string>
#include <vector>

#include "frontend/window/draw_list.h"

namespace window_play {

struct ScreenExpectations {
  float windowWidth = 0.0F;
  float windowHeight = 0.0F;
  // World objects ("Parent/Name" or "Name", as the draw list names them)
  // a player must touch on this screen: each must be drawn, inside the window.
  std::vector<std::string> touchedObjects;
  // A text that must be drawn inside the button (or field) of this name,
  // and the caret with it when `caret`.
  std::string fieldObject;
  std::string fieldText;
  bool caret = false;
};

// One line per problem; none for a screen a player would read as meant.
std::vector<std::string> ScreenProblems(const frontend::DrawList& drawn, const ScreenExpectations& expected);

}  // namespace window_play
