#pragma once
// How a label's text is laid out in its rectangle: wrapped at spaces (and
// at its own line breaks) into lines no wider than the rectangle, at the
// largest line height that lets every line fit across and all of them fit
// down. A word is never broken: a word wider than the rectangle at the
// smallest size gets a line of its own, and the whole text is then drawn
// shrunk (`shrink` below 1) so that it still stays inside the rectangle.
//
// The layout knows nothing of fonts: the caller measures a line's width
// and a line's height at a given size in pixels.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace frontend {

struct TextMeasure {
  // The width of one line of text at `pixels`.
  std::function<float(std::string_view line, int pixels)> width;
  // The distance from one line to the next at `pixels`.
  std::function<float(int pixels)> lineHeight;
};

struct LaidOutText {
  int pixels = 0;                  // the font size the lines are drawn at
  std::vector<std::string> lines;  // top to bottom
  glm::vec2 size{0.0F, 0.0F};      // of the lines at `pixels`: widest line, lines times line height
  float shrink = 1.0F;             // the drawing scale that keeps `size` inside the box
};

// `text` split at spaces into lines no wider than `width` at `pixels`,
// keeping its own line breaks; runs of spaces become one.
std::vector<std::string> WrapAtSpaces(std::string_view text, float width, int pixels, const TextMeasure& measure);

// `text` laid out in `box` at a size from `largest` down to `smallest`
// (see above). An empty text has no lines.
LaidOutText LayOutText(std::string_view text, const glm::vec2& box, int largest, int smallest,
                       const TextMeasure& measure);

// True unless `lines`, read in order, hold exactly the words of `text`:
// false for lines that cut a word, dropped one or added one.
bool KeepsEveryWord(std::string_view text, const std::vector<std::string>& lines);

}  // namespace frontend
