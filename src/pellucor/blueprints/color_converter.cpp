/*
 * Turns the text of a table cell into a colour and back. ConvertFromString trims the text and
 * branches on a leading '#': what follows it goes to ParseHex, while other text is lowered and
 * looked up in kNamedColors. Both paths end in Color::Clear() when they find nothing.
 * ConvertToString goes the other way, taking each channel through ToByte. No state is kept between
 * calls.
 */
#include "pellucor/blueprints/color_converter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace pellucor {
namespace {

struct NamedColor {
  std::string_view name;
  platform::Color color;
};

// Names must be in lower case, because the lookup compares them with lowered text. Note that
// "lime" is full green, while "green" is 128 of 255.
constexpr std::array kNamedColors{
    NamedColor{"red", {1.0F, 0.0F, 0.0F, 1.0F}},
    NamedColor{"cyan", {0.0F, 1.0F, 1.0F, 1.0F}},
    NamedColor{"blue", {0.0F, 0.0F, 1.0F, 1.0F}},
    NamedColor{"darkblue", {0.0F, 0.0F, 160.0F / 255.0F, 1.0F}},
    NamedColor{"lightblue", {173.0F / 255.0F, 216.0F / 255.0F, 230.0F / 255.0F, 1.0F}},
    NamedColor{"purple", {128.0F / 255.0F, 0.0F, 128.0F / 255.0F, 1.0F}},
    NamedColor{"yellow", {1.0F, 1.0F, 0.0F, 1.0F}},
    NamedColor{"lime", {0.0F, 1.0F, 0.0F, 1.0F}},
    NamedColor{"fuchsia", {1.0F, 0.0F, 1.0F, 1.0F}},
    NamedColor{"white", {1.0F, 1.0F, 1.0F, 1.0F}},
    NamedColor{"silver", {192.0F / 255.0F, 192.0F / 255.0F, 192.0F / 255.0F, 1.0F}},
    NamedColor{"grey", {128.0F / 255.0F, 128.0F / 255.0F, 128.0F / 255.0F, 1.0F}},
    NamedColor{"gray", {128.0F / 255.0F, 128.0F / 255.0F, 128.0F / 255.0F, 1.0F}},
    NamedColor{"black", {0.0F, 0.0F, 0.0F, 1.0F}},
    NamedColor{"orange", {1.0F, 165.0F / 255.0F, 0.0F, 1.0F}},
    NamedColor{"brown", {165.0F / 255.0F, 42.0F / 255.0F, 42.0F / 255.0F, 1.0F}},
    NamedColor{"maroon", {128.0F / 255.0F, 0.0F, 0.0F, 1.0F}},
    NamedColor{"green", {0.0F, 128.0F / 255.0F, 0.0F, 1.0F}},
    NamedColor{"olive", {128.0F / 255.0F, 128.0F / 255.0F, 0.0F, 1.0F}},
    NamedColor{"navy", {0.0F, 0.0F, 128.0F / 255.0F, 1.0F}},
    NamedColor{"teal", {0.0F, 128.0F / 255.0F, 128.0F / 255.0F, 1.0F}},
    NamedColor{"aqua", {0.0F, 1.0F, 1.0F, 1.0F}},
    NamedColor{"magenta", {1.0F, 0.0F, 1.0F, 1.0F}},
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Takes the digits without the '#'; their number picks the form. Alpha starts at 1 and is
// overwritten only by a fourth channel, so "F80" gives 255, 136, 0 with full alpha. One bad digit
// rejects the whole text.
std::optional<platform::Color> ParseHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const std::size_t channels = shortForm ? n : n / 2;
  std::array<float, 4> values{0.0F, 0.0F, 0.0F, 1.0F};
  for (std::size_t i = 0; i < channels; ++i) {
    int value = 0;
    if (shortForm) {
      auto d = HexDigit(digits[i]);
      if (!d) return std::nullopt;
      // Times 17 is the same as writing the digit twice: A is 10, which gives 170, or AA.
      value = *d * 17;
    } else {
      auto hi = HexDigit(digits[2 * i]);
      auto lo = HexDigit(digits[2 * i + 1]);
      if (!hi || !lo) return std::nullopt;
      value = *hi * 16 + *lo;
    }
    values[i] = static_cast<float>(value) / 255.0F;
  }
  return platform::Color{values[0], values[1], values[2], values[3]};
}

int ToByte(float channel) {
  // Keeps the result within two hex digits; unclamped, 1.5 would become 383 and print as 17F.
  const float clamped = std::clamp(channel, 0.0F, 1.0F);
  // Rounds because a byte divided by 255 and multiplied back may land just below the whole number,
  // and a plain cast would then lose one.
  return static_cast<int>(std::lround(clamped * 255.0F));
}

}  // namespace

platform::Color ColorConverter::ConvertFromString(std::string_view text) const {
  std::string_view trimmed = corbelin::blueprint::TrimBlanks(text);
  // The empty check must come first, as front() on an empty view is undefined.
  if (!trimmed.empty() && trimmed.front() == '#') {
    return ParseHex(trimmed.substr(1)).value_or(platform::Color::Clear());
  }
  std::string lower(trimmed);
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char may hold for non-ASCII text.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const NamedColor& named : kNamedColors) {
    if (named.name == lower) return named.color;
  }
  return platform::Color::Clear();
}

// Alpha is written even when full: orange becomes "#FFA500FF".
std::string ColorConverter::ConvertToString(const platform::Color& value) const {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a));
}

}  // namespace pellucor
