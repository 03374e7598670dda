/*
 * Checks the PNG codec by writing and reading back a texture, and by decoding small files made
 * byte by byte. MakePng() compresses rows that already carry their filter bytes and wraps them
 * with PutChunk(), so a test controls exactly what the decoder must undo.
 */
#include "platform/assets/png_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace platform {
namespace {

void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Most significant byte first: 258 is written as 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const std::string& type, const std::vector<std::uint8_t>& data) {
  PutUint32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length, because the checksum covers type and data but not the length field.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutUint32(out, static_cast<std::uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A PNG file of `colorType` whose rows (filter byte first) are given as they
// are stored.
std::vector<std::uint8_t> MakePng(int width, int height, std::uint8_t colorType, const std::vector<std::uint8_t>& rows,
                                  const std::vector<std::uint8_t>& palette = {}) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutUint32(header, static_cast<std::uint32_t>(width));
  PutUint32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, colorType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  if (!palette.empty()) PutChunk(out, "PLTE", palette);
  // The worst-case size for the buffer; compress() then sets size to the bytes really used, and
  // the resize drops the rest.
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(size);
  compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

TEST(PngCodecTest, WhatIsWrittenReadsBackPixelForPixel) {
  Texture texture("t", 3, 2);
  std::vector<std::uint8_t>& pixels = texture.MutablePixels();
  // 3 x 2 pixels of 4 bytes give 24 values up to 23 * 11 = 253: all different, so swapped bytes
  // would show.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 11);
  const std::optional<DecodedImage> image = DecodePng(EncodePng(texture));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->rgba, pixels);
}

TEST(PngCodecTest, ReadsFilteredRgbGreyAndPaletteImages) {
  // Two RGB rows of two pixels: the first stored with the Sub filter, the
  // second with Paeth; the pixels are (10,20,30) (15,25,35) / (12,22,32) (20,30,40).
  const std::vector<std::uint8_t> rgbRows{1, 10, 20, 30, 5, 5, 5,  // Sub
                                          4, 2,  2,  2,  5, 5, 5};  // Paeth over the row above
  const std::optional<DecodedImage> rgb = DecodePng(MakePng(2, 2, 2, rgbRows));
  ASSERT_TRUE(rgb);
  EXPECT_EQ(rgb->rgba, (std::vector<std::uint8_t>{10, 20, 30, 255, 15, 25, 35, 255, 12, 22, 32, 255, 20, 30, 40,
                                                   255}));

  const std::optional<DecodedImage> grey = DecodePng(MakePng(2, 1, 0, {2, 7, 9}));  // Up over nothing
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->rgba, (std::vector<std::uint8_t>{7, 7, 7, 255, 9, 9, 9, 255}));

  // The row holds the palette indices 1 and 0, so the second colour comes out first.
  const std::optional<DecodedImage> indexed = DecodePng(MakePng(2, 1, 3, {0, 1, 0}, {0, 0, 0, 200, 100, 50}));
  ASSERT_TRUE(indexed);
  EXPECT_EQ(indexed->rgba, (std::vector<std::uint8_t>{200, 100, 50, 255, 0, 0, 0, 255}));
}

TEST(PngCodecTest, BytesThatAreNoReadableImageGiveNothing) {
  EXPECT_FALSE(DecodePng({}));
  EXPECT_FALSE(DecodePng({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  std::vector<std::uint8_t> cut = MakePng(2, 2, 2, std::vector<std::uint8_t>(14, 0));
  // Removes the 12-byte IEND chunk and the last 8 bytes of the image data chunk.
  cut.resize(cut.size() - 20);
  EXPECT_FALSE(DecodePng(cut));
  EXPECT_FALSE(DecodePng(MakePng(2, 1, 2, {9, 0, 0, 0, 0, 0, 0}))) << "an unknown filter";
}

}  // namespace
}  // namespace platform
