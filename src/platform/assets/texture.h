#pragma once
// A texture asset: a name and RGBA pixels, row by row from the top.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

class Texture : public Object {
 public:
  Texture(std::string name, int width, int height)
      : name_(std::move(name)),
        width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

  // A texture of an image file whose pixels are not decoded here: Pixels()
  // stays empty and EncodedImage() holds the file.
  Texture(std::string name, int width, int height, std::string encodedImage)
      : name_(std::move(name)),
        width_(width < 0 ? 0 : width),
        height_(height < 0 ? 0 : height),
        encoded_(std::move(encodedImage)) {}

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // width * height * 4 bytes (r, g, b, a); empty for an encoded image.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
  // The image file (PNG, JPEG...) of an encoded texture; empty otherwise.
  const std::string& EncodedImage() const { return encoded_; }
  // Whether the pixel rows run from the bottom of the picture up (row 0 is
  // the lowest) rather than from the top down; whoever draws or saves the
  // texture turns such rows over. False until set.
  bool RowsFromBottom() const { return rowsFromBottom_; }
  void SetRowsFromBottom(bool fromBottom) { rowsFromBottom_ = fromBottom; }
  // Hands the pixels to the renderer after they were changed; counts the
  // uploads so code can tell the pixels went up.
  void Apply() { ++applyCount_; }
  int ApplyCount() const { return applyCount_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::string encoded_;
  int applyCount_ = 0;
  bool rowsFromBottom_ = false;
};

}  // namespace platform
