/*
 * Cuts text into paragraphs and words held as views, joins the words into lines as wide as the
 * caller's measure allows, and repeats that at falling font sizes until the block fits its box.
 * The views point into the caller's text and last only as long as it does; the finished lines are
 * strings of their own.
 */
#include "frontend/text/text_layout.h"

#include <algorithm>

namespace frontend {
namespace {

// The words of one paragraph (a part of the text between line breaks).
std::vector<std::string_view> WordsOf(std::string_view paragraph) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    const std::size_t start = paragraph.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(paragraph.find_first_of(" \t\r", start), paragraph.size());
    words.push_back(paragraph.substr(start, end - start));
    at = end;
  }
  return words;
}

// Empty paragraphs are kept: "a\n\nb" gives "a", "" and "b", and an empty text gives one empty
// paragraph.
std::vector<std::string_view> Paragraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    paragraphs.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return paragraphs;
}

// The next size to try below `pixels`: a few percent smaller.
int SmallerSize(int pixels) { return pixels - std::max(1, pixels / 16); }

}  // namespace

std::vector<std::string> WrapAtSpaces(std::string_view text, float width, int pixels, const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Paragraphs(text)) {
    std::string line;
    for (std::string_view word : WordsOf(paragraph)) {
      // The first word of a line goes in unmeasured, so a word wider than `width` stays whole and
      // no empty line comes before it.
      if (line.empty()) {
        line = word;
        continue;
      }
      std::string longer = line + ' ';
      longer += word;
      if (measure.width(longer, pixels) <= width) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = word;
      }
    }
    // Pushed even when empty, so that a blank paragraph keeps its height.
    lines.push_back(std::move(line));
  }
  return lines;
}

LaidOutText LayOutText(std::string_view text, const glm::vec2& box, int largest, int smallest,
                       const TextMeasure& measure) {
  LaidOutText layout;
  // Spaces alone give no lines, but line breaks alone are laid out as blank lines.
  if (WordsOf(text).empty() && text.find('\n') == std::string_view::npos) return layout;
  smallest = std::max(1, smallest);
  largest = std::max(smallest, largest);
  // Each step drops at least 1, so the loop reaches `smallest`: from 40 with a floor of 37 it
  // tries 40, 38, then 37.
  for (int pixels = largest;; pixels = std::max(smallest, SmallerSize(pixels))) {
    layout.pixels = pixels;
    layout.lines = WrapAtSpaces(text, box.x, pixels, measure);
    layout.size = {0.0F, measure.lineHeight(pixels) * static_cast<float>(layout.lines.size())};
    for (const std::string& line : layout.lines) layout.size.x = std::max(layout.size.x, measure.width(line, pixels));
    const bool fits = layout.size.x <= box.x && layout.size.y <= box.y;
    if (fits || pixels == smallest) break;
  }
  if (layout.size.x > 0.0F && layout.size.y > 0.0F) {
    // A box of 100 by 50 and lines of 125 by 40 give min(1, 0.8, 1.25) = 0.8.
    layout.shrink = std::min({1.0F, box.x / layout.size.x, box.y / layout.size.y});
  }
  return layout;
}

bool KeepsEveryWord(std::string_view text, const std::vector<std::string>& lines) {
  std::vector<std::string_view> expected;
  for (std::string_view paragraph : Paragraphs(text)) {
    for (std::string_view word : WordsOf(paragraph)) expected.push_back(word);
  }
  std::vector<std::string_view> found;
  for (const std::string& line : lines) {
    for (std::string_view word : WordsOf(line)) found.push_back(word);
  }
  return expected == found;
}

}  // namespace frontend
