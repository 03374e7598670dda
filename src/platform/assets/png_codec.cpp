/*
 * Writes a texture as an RGBA PNG and reads 8-bit, non-interlaced PNGs back into RGBA. Encoding
 * prefixes each row with a filter byte, compresses the rows as one zlib stream and wraps it in
 * chunks. Decoding walks the chunks to collect header, palette and compressed data, then inflates,
 * unfilters and expands each pixel to four bytes. Both directions share one raw layout: row y
 * starts at y * (stride + 1), with its filter byte first and stride pixel bytes after it.
 */
#include "platform/assets/png_codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 24));
  out.push_back(static_cast<std::uint8_t>(value >> 16));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

std::uint32_t GetUint32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

void PutCodecChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutUint32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so the start is taken after the length
  // has been written.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutUint32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever neighbour lies closest to a + b - c, with ties going to a, then b. For a = 10, b
// = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20. The tie
// order is part of the PNG format; changing it would corrupt decoded rows.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; false for an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& data, int height, std::size_t stride, int bytesPerPixel) {
  // The row above the first one counts as all zeros.
  std::vector<std::uint8_t> previous(stride, 0);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * (stride + 1);
    const std::uint8_t filter = row[0];
    std::uint8_t* pixels = row + 1;
    for (std::size_t x = 0; x < stride; ++x) {
      // Looks back one whole pixel, so each byte is predicted from the same channel. Going left to
      // right means this byte has already been restored.
      const int left = x >= static_cast<std::size_t>(bytesPerPixel) ? pixels[x - bytesPerPixel] : 0;
      const int up = previous[x];
      const int upLeft = x >= static_cast<std::size_t>(bytesPerPixel) ? previous[x - bytesPerPixel] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        // The sum is formed in int, so it can reach 510 without losing its carry before the
        // halving.
        case 3: predicted = (left + up) / 2; break;
        case 4: predicted = Paeth(left, up, upLeft); break;
        default: return false;
      }
      // The addition wraps modulo 256, as the filters require: 250 + 10 is stored as 4.
      pixels[x] = static_cast<std::uint8_t>(pixels[x] + predicted);
    }
    // Keeps the restored bytes, not the filtered ones, as the reference for the next row.
    previous.assign(pixels, pixels + stride);
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
  const int width = texture.Width();
  const int height = texture.Height();
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<std::size_t>(height));
  const std::vector<std::uint8_t>& pixels = texture.Pixels();
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    // Expects Pixels() to hold four bytes per pixel, rows packed without padding.
    const auto* row = pixels.data() + static_cast<std::size_t>(y) * stride;
    raw.insert(raw.end(), row, row + stride);
  }
  // compressBound gives the worst-case size for the buffer; compress then overwrites packedSize
  // with the length really used, and the resize drops the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  PutUint32(header, static_cast<std::uint32_t>(width));
  PutUint32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, not interlaced
  PutCodecChunk(out, "IHDR", header);
  PutCodecChunk(out, "IDAT", packed);
  PutCodecChunk(out, "IEND", {});
  return out;
}

std::optional<DecodedImage> DecodePng(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return std::nullopt;
  }
  int width = 0;
  int height = 0;
  // Stays -1 when no header chunk turns up, which the colour type switch below then refuses.
  int colorType = -1;
  std::vector<std::uint8_t> packed;
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> paletteAlpha;
  std::size_t at = kSignature.size();
  bool ended = false;
  // Twelve bytes is the smallest chunk: length, type and checksum of four bytes each, with no
  // data.
  while (!ended && at + 12 <= bytes.size()) {
    const std::uint32_t length = GetUint32(&bytes[at]);
    // The loop condition keeps this subtraction from going below zero. In a 100-byte file with a
    // chunk at 33, at most 55 data bytes can follow.
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const std::uint8_t* data = &bytes[at + 8];
    if (type == "IHDR") {
      if (length < 13) return std::nullopt;
      width = static_cast<int>(GetUint32(data));
      height = static_cast<int>(GetUint32(data + 4));
      colorType = data[9];
      if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return std::nullopt;
    } else if (type == "PLTE") {
      palette.assign(data, data + length);
    } else if (type == "tRNS") {
      paletteAlpha.assign(data, data + length);
    } else if (type == "IDAT") {
      // The compressed stream may be split over several IDAT chunks, which only inflate correctly
      // when joined in file order.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    // Chunk types not handled above are stepped over here as well.
    at += 12 + length;
  }
  int channels = 0;
  // Samples per pixel, which at 8 bits each is also bytes per pixel. Palette images store one
  // index byte.
  switch (colorType) {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return std::nullopt;
  }
  // Also catches header values too large for int, which became negative in the cast, and bounds
  // the allocation that follows.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // The inflated data has to fill raw exactly. Unfilter runs last because it reads every row in
  // full.
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size() || !Unfilter(raw, height, stride, channels)) {
    return std::nullopt;
  }
  DecodedImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* in = row + static_cast<std::size_t>(x) * channels;
      // With a width of 10, the pixel at x = 3, y = 2 starts at byte (2 * 10 + 3) * 4 = 92.
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      switch (colorType) {
        case 0: out[0] = out[1] = out[2] = in[0]; out[3] = 255; break;
        case 4: out[0] = out[1] = out[2] = in[0]; out[3] = in[1]; break;
        case 2: out[0] = in[0]; out[1] = in[1]; out[2] = in[2]; out[3] = 255; break;
        case 6: out[0] = in[0]; out[1] = in[1]; out[2] = in[2]; out[3] = in[3]; break;
        case 3: {
          const std::size_t index = in[0];
          // Tests the last of the entry's three bytes: a 6-byte palette holds entries 0 and 1, and
          // index 2 would need byte 8, so the image is refused.
          if (index * 3 + 2 >= palette.size()) return std::nullopt;
          out[0] = palette[index * 3];
          out[1] = palette[index * 3 + 1];
          out[2] = palette[index * 3 + 2];
          // The tRNS chunk may list fewer entries than the palette; the remaining colours are
          // opaque.
          out[3] = index < paletteAlpha.size() ? paletteAlpha[index] : 255;
          break;
        }
      }
    }
  }
  return image;
}

}  // namespace platform
