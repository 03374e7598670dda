#pragma once
// PNG files of textures. Writing gives an 8-bit RGBA image; reading takes
// 8-bit greyscale, grey with alpha, RGB, RGBA and palette images that are
// not interlaced, which is what the game writes and ships.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/assets/texture.h"

namespace platform {

// Pixels read from a PNG file: RGBA, row by row from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::vector<std::uint8_t> EncodePng(const Texture& texture);
// None when the bytes are not a PNG file of a kind this reader takes.
std::optional<DecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace platform
