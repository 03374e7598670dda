/*
 * Turns RGBA pixels into the bytes of a PNG and writes them to disk. EncodePng puts a filter byte
 * before each row, has ZlibStored wrap the result and frames it with PutWriterChunk. Two checksums
 * are involved: Crc32 covers each chunk, while Adler32 covers the raw rows inside the zlib stream.
 * The WritePng overloads sit on top: the texture one puts the top row first, and the pixel one
 * turns bad sizes and file errors into false plus a message.
 */
#include "platform/imaging/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/assets/texture.h"

namespace platform {
namespace {

// Holds the CRC of each possible byte value, so Crc32 can take a byte per step instead of a bit.
// It is built on the first call and then shared. For n = 128, seven shifts leave 1 and the eighth
// step gives 0xEDB88320.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 24));
  out.push_back(static_cast<std::uint8_t>(value >> 16));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

// One chunk: length, type, data, CRC of type and data.
void PutWriterChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An index rather than a pointer, because the inserts below may move the buffer; the covered
  // span is taken only after they are done.
  const std::size_t typeAt = out.size();
  // Four bytes, leaving out the literal's terminating zero.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const std::span<const std::uint8_t> covered(out.data() + typeAt, 4 + data.size());
  PutBigEndian(out, Crc32(covered));
}

// A zlib stream of `raw` in stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> ZlibStored(std::span<const std::uint8_t> raw) {
  constexpr std::size_t kMaxBlock = 65535;
  std::vector<std::uint8_t> out;
  // Each full block costs 5 header bytes; the 16 covers the 2-byte stream header, the last block's
  // 5 and the 4-byte checksum.
  out.reserve(raw.size() + raw.size() / kMaxBlock * 5 + 16);
  out.push_back(0x78);  // deflate, 32 KiB window
  out.push_back(0x01);  // no dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
  std::size_t at = 0;
  // Runs at least once, so empty input still gets the final block a stream needs. 70000 bytes
  // become blocks of 65535 and 4465, and only the second is marked last.
  do {
    const std::size_t size = std::min(kMaxBlock, raw.size() - at);
    const bool last = at + size == raw.size();
    out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    const auto length = static_cast<std::uint16_t>(size);
    // The format wants the length followed by its complement, both low byte first, unlike the
    // big-endian PNG fields. A length of 1 is written as 01 00 FE FF.
    const auto complement = static_cast<std::uint16_t>(~length);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(complement & 0xFF));
    out.push_back(static_cast<std::uint8_t>(complement >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  PutBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous) {
  const auto& table = CrcTable();
  // Undoes the inversion that ended the previous call, so a CRC can be continued piece by piece;
  // with no bytes, `previous` comes back unchanged.
  std::uint32_t c = previous ^ 0xFFFFFFFFU;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFFU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t previous) {
  constexpr std::uint32_t kMod = 65521;
  // 5552 bytes is the most that can be summed before the 32-bit sums overflow.
  constexpr std::size_t kChunk = 5552;
  // The two running sums are packed in one value, b in the high half. From the default 1, the
  // single byte 97 makes both sums 98, giving 0x00620062.
  std::uint32_t a = previous & 0xFFFFU;
  std::uint32_t b = previous >> 16;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.size(), at + kChunk);
    for (; at < end; ++at) {
      a += bytes[at];
      b += a;
    }
    a %= kMod;
    b %= kMod;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG needs a width and a height of at least 1");
  // Widened before multiplying, so a large width cannot overflow int.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (rgba.size() != rowBytes * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("the pixels are not " + std::to_string(width) + " x " + std::to_string(height) +
                                " RGBA");
  }
  // Each row is preceded by its filter type (0: none).
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = rgba.subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes);
    raw.insert(raw.end(), row.begin(), row.end());
  }

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filter 0, no interlace
  PutWriterChunk(png, "IHDR", header);
  PutWriterChunk(png, "IDAT", ZlibStored(raw));
  PutWriterChunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba,
              std::string* error) {
  std::vector<std::uint8_t> png;
  // Encoding comes before the file is opened, so pixels of the wrong size leave an existing file
  // untouched. Exceptions other than invalid_argument pass through to the caller.
  try {
    png = EncodePng(width, height, rgba);
  } catch (const std::invalid_argument& e) {
    if (error) *error = e.what();
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closed before the check because buffered bytes may reach the disk only now; a failure here
  // still sets the stream's error state.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

bool WritePng(const std::filesystem::path& path, const Texture& texture, std::string* error) {
  if (!texture.RowsFromBottom()) return WritePng(path, texture.Width(), texture.Height(), texture.Pixels(), error);
  std::vector<std::uint8_t> turned(texture.Pixels().size());
  const std::size_t row = static_cast<std::size_t>(texture.Width()) * 4;
  const auto height = static_cast<std::size_t>(texture.Height());
  // Row y goes to height - 1 - y: with three rows, 0, 1, 2 land at 2, 1, 0. An empty texture
  // copies nothing and is then refused by EncodePng's size check.
  for (std::size_t y = 0; y < height && row > 0; ++y) {
    std::copy_n(texture.Pixels().begin() + static_cast<std::ptrdiff_t>(row * y), row,
                turned.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)));
  }
  return WritePng(path, texture.Width(), texture.Height(), turned, error);
}

}  // namespace platform
