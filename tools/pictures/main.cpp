// Draws every picture of the catalogue and writes it as a PNG file named by
// its key: `zephly_pictures [FOLDER]` (default: the shipped resources'
// Pictures folder). Run it after changing a picture and commit the files.
// `zephly_pictures --sheet FILE` writes them all side by side into one PNG
// instead, to look them over at once.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_catalogue.h"

namespace {

bool Save(std::vector<std::uint8_t>& rgba, int width, int height, const std::string& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "zephly_pictures: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

// Every picture in a grid of 256-pixel cells on a light background.
int WriteSheet(const std::string& path) {
  constexpr int kCell = 256;
  constexpr int kColumns = 10;
  const std::vector<std::string> keys = pictures::PictureKeys();
  const int rows = (static_cast<int>(keys.size()) + kColumns - 1) / kColumns;
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(kCell * kColumns) * kCell * rows * 4);
  for (std::size_t i = 0; i < sheet.size(); i += 4) {
    sheet[i] = 0xD4, sheet[i + 1] = 0xE6, sheet[i + 2] = 0xF0, sheet[i + 3] = 0xFF;
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const pictures::Picture picture = *pictures::DrawPicture(keys[k]);
    const int left = static_cast<int>(k % kColumns) * kCell;
    const int top = static_cast<int>(k / kColumns) * kCell;
    // A picture larger than a cell is shown shrunk to fit it.
    const float scale = std::min({1.0F, static_cast<float>(kCell) / static_cast<float>(picture.width),
                                  static_cast<float>(kCell) / static_cast<float>(picture.height)});
    const int shownWidth = static_cast<int>(static_cast<float>(picture.width) * scale);
    const int shownHeight = static_cast<int>(static_cast<float>(picture.height) * scale);
    for (int y = 0; y < shownHeight; ++y) {
      for (int x = 0; x < shownWidth; ++x) {
        const int sx = std::min(picture.width - 1, static_cast<int>(static_cast<float>(x) / scale));
        const int sy = std::min(picture.height - 1, static_cast<int>(static_cast<float>(y) / scale));
        const std::uint8_t* src = &picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4];
        std::uint8_t* dst = &sheet[(static_cast<std::size_t>(top + y) * kCell * kColumns + left + x) * 4];
        const int a = src[3];
        for (int ch = 0; ch < 3; ++ch) dst[ch] = static_cast<std::uint8_t>((src[ch] * a + dst[ch] * (255 - a)) / 255);
      }
    }
  }
  return Save(sheet, kCell * kColumns, kCell * rows, path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--sheet") return WriteSheet(argv[2]);
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(ZEPHLY_RESOURCES_DIR) / "Pictures";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "zephly_pictures: cannot make %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }
  int written = 0;
  for (const std::string& key : pictures::PictureKeys()) {
    pictures::Picture picture = *pictures::DrawPicture(key);
    if (!Save(picture.rgba, picture.width, picture.height, (folder / (key + ".png")).string())) return 1;
    ++written;
  }
  std::printf("zephly_pictures: %d pictures in %s\n", written, folder.string().c_str());
  return 0;
}
