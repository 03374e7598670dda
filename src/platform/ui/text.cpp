#include "platform/ui/text.h"

#include <algorithm>

namespace platform {
namespace {

Text::Measurer& CurrentMeasurer() {
  static Text::Measurer measurer;
  return measurer;
}

// Characters per line counted by UTF-8 lead bytes.
glm::vec2 Estimate(const Text& label) {
  const std::string& text = label.GetText();
  if (text.empty()) return {0.0F, 0.0F};
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else if ((c & 0xC0) != 0x80) {
      ++current;
    }
  }
  longest = std::max(longest, current);
  return {static_cast<float>(longest) * label.FontSize() * 0.5F,
          static_cast<float>(lines) * label.FontSize() * 1.2F};
}

}  // namespace

void Text::SetMeasurer(Measurer measurer) { CurrentMeasurer() = std::move(measurer); }

glm::vec2 Text::Measure() const {
  if (const Measurer& measurer = CurrentMeasurer()) return measurer(*this);
  return Estimate(*this);
}

}  // namespace platform
