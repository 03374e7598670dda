/*
 * Converts between UTF-8 text and code points, putting U+FFFD in place of whatever is not valid.
 * Decode checks each sequence in full and carries on after a bad one, so it has no failure result.
 * Length counts what Decode yields, whereas PopBack looks only at the byte pattern at the end of
 * the text.
 */
#include "platform/core/utf8.h"

namespace platform::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

}  // namespace

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  // Each code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80U) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if ((lead & 0xE0U) == 0xC0U) {
      // The lead byte gives the number of continuation bytes and the top bits of the value;
      // minimum is the smallest value that needs this length. C3 A9 gives 3, then (3 << 6) | 0x29
      // = 0xE9. C0 80 gives 0, below 0x80, and is refused as overlong.
      extra = 1, value = lead & 0x1FU, minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
      extra = 2, value = lead & 0x0FU, minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
      extra = 3, value = lead & 0x07U, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= text.size() || !IsContinuation(static_cast<unsigned char>(text[j]))) break;
      value = (value << 6) | (static_cast<unsigned char>(text[j]) & 0x3FU);
    }
    if (j - i != static_cast<std::size_t>(extra) + 1 || value < minimum || value > 0x10FFFF ||
        (value >= 0xD800 && value <= 0xDFFF)) {
      out.push_back(kReplacement);
      // The bytes read so far share one replacement, and decoding resumes at the byte that broke
      // the sequence: E2 82 41 yields U+FFFD and then "A". At least the lead byte is skipped, so
      // the loop moves on.
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    out.push_back(value);
    i = j;
  }
  return out;
}

void Append(std::string& text, char32_t codePoint) {
  // Surrogates and values past the last code point have no UTF-8 form, so U+FFFD is written
  // instead.
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Decodes the whole text at each call, so the cost grows with its length; a malformed sequence
// counts as one.
int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

bool PopBack(std::string& text) {
  if (text.empty()) return false;
  std::size_t end = text.size() - 1;
  // Step back over continuation bytes to the lead byte (at most three).
  for (int k = 0; k < 3 && end > 0 && IsContinuation(static_cast<unsigned char>(text[end])); ++k) --end;
  // For 61 C3 A9, end moves from 2 to 1 and the cut leaves 61.
  text.erase(end);
  return true;
}

}  // namespace platform::utf8
