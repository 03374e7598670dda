#pragma once
// Reading downloaded image files into textures. The size is read from the
// file's header (PNG, JPEG, GIF or BMP); the pixels are not decoded here: the
// file is kept on the texture (Texture::EncodedImage) for a renderer to decode.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/texture.h"

namespace platform {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The width and height of an image file, or none when the bytes are not one
// of the formats above (or name an empty image).
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

// A texture named `name` of the image's size holding the file; null when the
// bytes are not an image.
std::shared_ptr<Texture> DecodeImage(std::string name, std::string_view bytes);

}  // namespace platform
