/*
 * Walks one draw list in five passes (texts, images, buttons, named world objects, the input
 * field) and appends a sentence per problem to one shared vector. No pass stops the others, so a
 * single call reports problems of several kinds, in that order. Texts are first narrowed to those
 * no later image covers, because the checks of single texts and of pairs both work on that subset.
 */
#include "window_screen_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "frontend/text/text_layout.h"

namespace window_play {
namespace {

using frontend::DrawnRect;

// Pixels of rounding two neighbours may share, and a rectangle may spill.
constexpr float kTouching = 2.0F;

// Rounds to whole units, so 10.4 prints as 10 and two edges that differ by a fraction can read as
// equal in a message.
std::string Describe(const DrawnRect& r) {
  return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height);
}

// True when an opaque shape drawn after `order` covers `rect`.
bool Hidden(const frontend::DrawList& drawn, const DrawnRect& rect, int order) {
  // One image has to cover the rectangle alone; two opaque halves side by side do not hide it. The
  // strict order comparison keeps an opaque image from hiding itself when its own rectangle and
  // order are passed in.
  return std::any_of(drawn.images.begin(), drawn.images.end(), [&](const frontend::DrawnImage& image) {
    return image.opaque && image.order > order && image.rect.Contains(rect, kTouching);
  });
}

bool NamedLike(const std::string& drawnName, const std::string& wanted) {
  if (drawnName == wanted) return true;
  // "Parent/Name" is found by either name.
  const auto slash = drawnName.find('/');
  // The split is at the first slash: "A/B/C" answers to "A" and to "B/C", but not to "C".
  return slash != std::string::npos && (drawnName.substr(0, slash) == wanted || drawnName.substr(slash + 1) == wanted);
}

}  // namespace

std::vector<std::string> ScreenProblems(const frontend::DrawList& drawn, const ScreenExpectations& expected) {
  std::vector<std::string> problems;
  const DrawnRect window{0.0F, 0.0F, expected.windowWidth, expected.windowHeight};

  std::vector<const frontend::DrawnText*> seen;
  for (const frontend::DrawnText& text : drawn.texts) {
    // Pointers, not copies: they stay valid because the draw list is const here and outlives the
    // vector.
    if (!Hidden(drawn, text.ink, text.order)) seen.push_back(&text);
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const frontend::DrawnText& text = *seen[i];
    if (!text.box.Contains(text.ink, kTouching)) {
      problems.push_back(fmt::format("the text \"{}\" of {} is drawn at {}, out of its rectangle {}", text.text,
                                     text.object, Describe(text.ink), Describe(text.box)));
    }
    if (!frontend::KeepsEveryWord(text.text, text.lines)) {
      std::string lines;
      for (const std::string& line : text.lines) lines += (lines.empty() ? "" : " / ") + line;
      problems.push_back(fmt::format("the text \"{}\" of {} is drawn as \"{}\": a word is cut", text.text, text.object,
                                     lines));
    }
    // Starting after i compares each pair once and no text with itself; three texts on one spot
    // give three messages.
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const frontend::DrawnText& other = *seen[j];
      if (text.ink.Overlaps(other.ink, kTouching)) {
        problems.push_back(fmt::format("the text \"{}\" of {} {} and \"{}\" of {} {} are drawn over each other",
                                       text.text, text.object, Describe(text.ink), other.text, other.object,
                                       Describe(other.ink)));
      }
    }
  }
  for (const frontend::DrawnImage& image : drawn.images) {
    if (image.blank && !image.rect.Empty() && !Hidden(drawn, image.rect, image.order)) {
      problems.push_back(fmt::format("{} at {} is drawn as a blank stand-in{}", image.object, Describe(image.rect),
                                     image.key.empty() ? " (no picture)" : " for the picture '" + image.key + "'"));
    }
  }
  for (const frontend::DrawnButton& button : drawn.buttons) {
    if (!window.Contains(button.rect, kTouching) && !Hidden(drawn, button.rect, button.order)) {
      problems.push_back(fmt::format("the button {} at {} is not inside the window {}", button.object,
                                     Describe(button.rect), Describe(window)));
    }
  }
  for (const std::string& name : expected.touchedObjects) {
    // The first World image with a matching name is the one judged; a picture of that name in
    // another layer does not count.
    const auto found = std::find_if(drawn.images.begin(), drawn.images.end(), [&](const frontend::DrawnImage& image) {
      return image.layer == frontend::DrawnLayer::World && NamedLike(image.object, name);
    });
    if (found == drawn.images.end()) {
      problems.push_back(fmt::format("{} is not drawn", name));
    } else if (!window.Contains(found->rect, kTouching) || found->rect.Empty()) {
      problems.push_back(fmt::format("{} at {} is not inside the window {}", name, Describe(found->rect),
                                     Describe(window)));
    }
  }
  if (!expected.fieldObject.empty()) {
    const auto field = std::find_if(drawn.buttons.begin(), drawn.buttons.end(),
                                    [&](const frontend::DrawnButton& b) { return b.object == expected.fieldObject; });
    // The end check has to come first, since the lambda dereferences field. The text must match
    // whole: "Moch" does not stand for "Mochi".
    const bool shown = field != drawn.buttons.end() &&
                       std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](const frontend::DrawnText& text) {
                         return text.text == expected.fieldText && field->rect.Contains(text.ink, kTouching);
                       });
    if (!shown) problems.push_back(fmt::format("\"{}\" is not drawn in {}", expected.fieldText, expected.fieldObject));
    // A field that was not found fails here too, so with a caret expected it gives two messages.
    if (expected.caret && (field == drawn.buttons.end() || drawn.caret.Empty() || !field->rect.Contains(drawn.caret))) {
      problems.push_back(fmt::format("no caret is drawn in {}", expected.fieldObject));
    }
  }
  return problems;
}

}  // namespace window_play
