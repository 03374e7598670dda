/*
 * Copies the text in one pass from left to right, replacing or skipping each tag on its own;
 * openings and closings are not paired.
 */
#include "frontend/text/rich_text.h"

#include <fmt/format.h>

namespace frontend {

std::string RenderColorTags(const std::string& text, bool ansi) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // 8 characters of prefix, 6 digits, then '>' at index 14; the length test keeps that index
    // inside the text.
    if (text.compare(i, 8, "<color=#") == 0 && i + 15 <= text.size() && text[i + 14] == '>') {
      const std::string hex = text.substr(i + 8, 6);
      if (hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
        if (ansi) {
          const unsigned long rgb = std::stoul(hex, nullptr, 16);
          out += fmt::format("\033[38;2;{};{};{}m", (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        i += 15;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      if (ansi) out += "\033[0m";
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace frontend
