#pragma once
// A small PNG encoder for RGBA pixels, so a person can look at a texture the
// headless engine made. The image data is stored uncompressed (deflate
// "stored" blocks), which every PNG reader accepts; files are large but
// exact and need no compression library.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Texture;

// CRC-32 (the PNG/zip polynomial) and Adler-32 (the zlib checksum) of
// `bytes`, continuing from `previous` (the value of the bytes before).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 1);

// The PNG file of a width x height image, `rgba` holding 4 bytes a pixel
// row by row, the first row at the top. Throws std::invalid_argument when
// the sizes do not match the bytes or a side is 0.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

// The texture's pixels as a PNG file at `path`, top row first (a texture
// whose rows run from the bottom is turned over). Returns false and sets
// `error` when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Texture& texture, std::string* error = nullptr);
bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba,
              std::string* error = nullptr);

}  // namespace platform
