#pragma once
// What one frame of the window drew, as far as a player could tell things
// apart: each text with the rectangle it was fitted into, its lines and
// where they landed; each picture with its key; each button. Rectangles are
// window pixels with the origin at the upper left. Tests read it to check a
// screen as a player would see it (texts apart and whole, pictures drawn,
// what must be touched inside the window).

#include <string>
#include <utility>
#include <vector>

namespace frontend {

struct DrawnRect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  bool Empty() const { return width <= 0.0F || height <= 0.0F; }
  // True when the two share more than `margin` pixels each way.
  bool Overlaps(const DrawnRect& other, float margin = 0.0F) const {
    return x + margin < other.Right() && other.x + margin < Right() && y + margin < other.Bottom() &&
           other.y + margin < Bottom();
  }
  // True when `other` lies inside, give or take `margin` pixels.
  bool Contains(const DrawnRect& other, float margin = 0.0F) const {
    return other.x >= x - margin && other.y >= y - margin && other.Right() <= Right() + margin &&
           other.Bottom() <= Bottom() + margin;
  }
};

enum class DrawnLayer { Ui, World, Overlay };

struct DrawnText {
  std::string text;                // as drawn, without colour tags
  std::vector<std::string> lines;  // top to bottom
  DrawnRect box;                   // the rectangle it was fitted into
  DrawnRect ink;                   // where its lines were drawn
  std::string object;              // the name of the object that shows it
  DrawnLayer layer = DrawnLayer::Ui;
  int order = 0;                   // later is in front
};

struct DrawnImage {
  std::string key;  // the picture's name; empty for a plain shape
  DrawnRect rect;
  // Drawn as the stand-in of a picture that is missing: a placeholder
  // texture of no real content, or a picture-sized shape without a picture.
  bool blank = false;
  std::string object;
  DrawnLayer layer = DrawnLayer::Ui;
  int order = 0;
  bool opaque = false;  // hides what lies under it
};

struct DrawnButton {
  std::string object;
  DrawnRect rect;
  bool interactable = true;
  bool captioned = false;  // its caption was made from its name
  int order = 0;
};

struct DrawList {
  std::vector<DrawnText> texts;
  std::vector<DrawnImage> images;
  std::vector<DrawnButton> buttons;
  DrawnRect caret;  // the focused field's caret; empty while it is not shown
  int next = 0;     // the order of the next thing drawn

  void Add(DrawnText text) {
    text.order = next++;
    texts.push_back(std::move(text));
  }
  void Add(DrawnImage image) {
    image.order = next++;
    images.push_back(std::move(image));
  }
  void Add(DrawnButton button) {
    button.order = next++;
    buttons.push_back(std::move(button));
  }
  void Clear() {
    texts.clear();
    images.clear();
    buttons.clear();
    caret = {};
    next = 0;
  }
};

}  // namespace frontend
