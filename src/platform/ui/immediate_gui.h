#pragma once
// Immediate-mode GUI calls (debug overlays drawn on top of everything). The
// stand-in records each label call of the current pass for a renderer or a
// test to take; nothing is laid out headless.

#include <string>
#include <vector>

#include "platform/core/color.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;  // 0: the default size
  Color textColor{1, 1, 1, 1};
};

// Screen pixels, origin upper left.
struct GuiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct GuiLabel {
  GuiRect rect;
  std::string text;
  GuiStyle style;
};

class ImmediateGui {
 public:
  static void Label(const GuiRect& rect, std::string text, const GuiStyle& style);
  // The labels drawn since the last take, in call order.
  static std::vector<GuiLabel> TakeLabels();
};

}  // namespace platform
