/*
 * Encodes images as PNG and takes the result apart again to check it. Chunks splits the file and
 * verifies the CRCs, Inflate unwraps the zlib stream of the IDAT chunk and verifies its Adler-32,
 * and the recovered rows are compared with the source pixels. Other tests cover the checksum
 * functions, refused sizes and paths, and textures stored bottom row first.
 */
#include "platform/imaging/png_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/texture.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Each byte is widened to unsigned before the shift, as shifting a promoted signed int by 24 could
// overflow. The caller makes sure that four bytes can be read from at; 00 00 00 C8 gives 200.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// Splits a PNG into chunks, checking each CRC.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
  std::vector<Chunk> chunks;
  std::size_t at = 8;
  // 12 bytes are the least a chunk takes: 4 for the length, 4 for the type and 4 for the CRC.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndian(png, at);
    Chunk chunk{std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                {png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length)}};
    // The CRC covers type and data but not the length field.
    const std::span<const std::uint8_t> covered(png.data() + at + 4, 4 + length);
    EXPECT_EQ(BigEndian(png, at + 8 + length), Crc32(covered)) << chunk.type;
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  return chunks;
}

// Undoes the zlib stream of stored blocks the writer makes.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& zlib, int* blocks) {
  EXPECT_EQ(((zlib[0] << 8) | zlib[1]) % 31, 0);
  std::vector<std::uint8_t> raw;
  std::size_t at = 2;
  *blocks = 0;
  bool last = false;
  while (!last) {
    last = (zlib[at] & 1) != 0;
    EXPECT_EQ(zlib[at] & 6, 0) << "not a stored block";
    // Lengths in a stored block are little-endian, unlike the PNG fields, and 16 bits wide, so a
    // block holds at most 65535 bytes.
    const std::size_t length = zlib[at + 1] | (zlib[at + 2] << 8);
    const std::size_t complement = zlib[at + 3] | (zlib[at + 4] << 8);
    EXPECT_EQ(length ^ 0xFFFF, complement);
    raw.insert(raw.end(), zlib.begin() + static_cast<long>(at) + 5, zlib.begin() + static_cast<long>(at + 5 + length));
    at += 5 + length;
    ++*blocks;
  }
  // The closing checksum is big-endian again and covers the unpacked bytes.
  EXPECT_EQ(BigEndian(zlib, at), Adler32(raw));
  EXPECT_EQ(at + 4, zlib.size());
  return raw;
}

TEST(PngWriterTest, ChecksumsMatchTheirStandardCheckValues) {
  EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926U);
  EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398U);
  // Continuing a checksum equals computing it at once.
  EXPECT_EQ(Crc32(Bytes("6789"), Crc32(Bytes("12345"))), 0xCBF43926U);
  // Past the length at which the sums must be reduced.
  std::vector<std::uint8_t> long_(20000, 0xFF);
  // Reduces after each byte, so neither sum can overflow. Left unreduced, b would reach about 51
  // billion for these bytes, far beyond 32 bits.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : long_) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(Adler32(long_), (b << 16) | a);
}

TEST(PngWriterTest, TheFileHoldsTheRowsAsStoredBlocksBehindAValidHeader) {
  // 200 x 100 RGBA needs two stored blocks (more than 65535 bytes).
  const int width = 200;
  const int height = 100;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
  // A row is 800 bytes, and 800 * 7 + 800 / 5 = 5760 is 128 modulo 256, so each byte differs from
  // the one above it and swapped neighbouring rows would show.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
  ASSERT_GT(png.size(), 8U);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8), 0);

  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3U);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(BigEndian(chunks[0].data, 0), 200U);
  EXPECT_EQ(BigEndian(chunks[0].data, 4), 100U);
  // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods and
  // no interlacing.
  EXPECT_EQ(std::vector<std::uint8_t>(chunks[0].data.begin() + 8, chunks[0].data.end()),
            (std::vector<std::uint8_t>{8, 6, 0, 0, 0}));
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  int blocks = 0;
  const std::vector<std::uint8_t> raw = Inflate(chunks[1].data, &blocks);
  // 100 rows of 1 + 800 bytes make 80100 bytes, more than one block can hold and less than two.
  EXPECT_EQ(blocks, 2);
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(height * (1 + width * 4)));
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * (1 + width * 4);
    ASSERT_EQ(raw[row], 0) << "filter of row " << y;
    ASSERT_EQ(std::memcmp(&raw[row + 1], &rgba[static_cast<std::size_t>(y * width * 4)], width * 4), 0) << y;
  }
}

TEST(PngWriterTest, MismatchedSizesAndUnwritablePathsAreRefused) {
  const std::vector<std::uint8_t> four(4, 0);
  EXPECT_THROW((void)EncodePng(0, 1, {}), std::invalid_argument);
  EXPECT_THROW((void)EncodePng(2, 1, four), std::invalid_argument);
  std::string error;
  TempDir dir("png-writer-test");
  EXPECT_FALSE(WritePng(dir.Path() / "missing" / "x.png", 1, 1, four, &error));
  EXPECT_NE(error.find("x.png"), std::string::npos);
  // WritePng reports a size mismatch (36 bytes needed, 4 given) by returning false, where
  // EncodePng throws.
  EXPECT_FALSE(WritePng(dir.Path() / "y.png", 3, 3, four, &error));

}

TEST(PngWriterTest, ATextureWhoseRowsRunFromTheBottomIsWrittenUpright) {
  TempDir dir("png-writer-test");
  Texture texture("t", 1, 2);
  texture.MutablePixels() = {1, 1, 1, 1, 2, 2, 2, 2};  // row 0, then row 1
  std::string error;
  const auto read = [&](const char* name) {
    EXPECT_TRUE(WritePng(dir.Path() / name, texture, &error)) << error;
    std::ifstream in(dir.Path() / name, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read("top.png"), EncodePng(1, 2, texture.Pixels()));
  texture.SetRowsFromBottom(true);
  // The first row in memory now counts as the bottom one, so the file must start with the row of
  // twos.
  const std::vector<std::uint8_t> turned{2, 2, 2, 2, 1, 1, 1, 1};
  EXPECT_EQ(read("bottom.png"), EncodePng(1, 2, turned));
}

}  // namespace
}  // namespace platform
