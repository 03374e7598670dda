/*
 * Identifies an image by its leading bytes and reads the dimensions at the offsets its format
 * fixes, or for JPEG by walking segments. The two endian readers do not check bounds, so callers
 * establish the length first. Sizes found this way pass through Checked before DecodeImage builds
 * a texture from them.
 */
#include "platform/assets/image_decoder.h"

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// The most significant byte comes first: 01 02 gives (1 << 8) | 2 = 258, where LittleEndian gives
// 513. The cast to uint8_t keeps bytes from 0x80 up from sign-extending over the bits already
// gathered.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The 64-bit parameters hold a full unsigned 32-bit PNG side without wrapping, so the narrowing to
// int happens only after the range test.
std::optional<ImageSize> Checked(std::int64_t width, std::int64_t height) {
  // Larger than any texture a device takes: not trusted.
  constexpr std::int64_t kMaxSide = 16384;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> JpegSize(std::string_view bytes) {
  // Skips the two-byte start marker that ReadImageSize has already matched.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    // Start-of-frame markers (not DHT, JPG and DAC, which share the range).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // After marker and length come one precision byte, the height at +5 and the width at +7, so
      // nine bytes are needed and the width is read second in the file but passed first.
      if (at + 9 > bytes.size()) return std::nullopt;
      return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
  if (bytes.size() >= 24 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
      bytes.substr(12, 4) == "IHDR") {
    return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (bytes.size() >= 4 && static_cast<std::uint8_t>(bytes[0]) == 0xFF && static_cast<std::uint8_t>(bytes[1]) == 0xD8) {
    return JpegSize(bytes);
  }
  if (bytes.size() >= 10 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a")) {
    return Checked(LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
  }
  if (bytes.size() >= 26 && bytes.substr(0, 2) == "BM") {
    const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    // A BMP stores a negative height for rows running top to bottom. Taking the absolute value in
    // 64 bits also holds for the lowest 32-bit value, which Checked then refuses.
    return Checked(static_cast<std::int32_t>(LittleEndian(bytes, 18, 4)), std::llabs(height));
  }
  return std::nullopt;
}

std::shared_ptr<Texture> DecodeImage(std::string name, std::string_view bytes) {
  std::optional<ImageSize> size = ReadImageSize(bytes);
  if (!size) return nullptr;
  return std::make_shared<Texture>(std::move(name), size->width, size->height, std::string(bytes));
}

}  // namespace platform
