// Writes the painting regions of a coloring level as PNG files, so a person
// can look at what the rasteriser made: one file per painted part (or the
// part asked for), the region opaque white on transparent, the required
// points marked in red with --points, and with --background the transparent
// pixels made dark grey (so that white shows in any viewer). The picture
// is upright as the level shows it (y up).
//
//   region_png_dump --level level_05 [--part 2] [--points] [--background] --out-dir DIR
//   region_png_dump --all [--points] [--background] --out-dir DIR
//
// The level files are read from the resources folder (ZEPHLY_RESOURCES, or
// the build's). Exits 1 with a message on bad arguments or unreadable data.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/imaging/png_writer.h"
#include "tintfold/content/level_file.h"
#include "tintfold/gameplay/painting_region.h"

namespace {

struct Options {
  std::vector<std::string> levels;
  std::optional<int> part;
  bool points = false;
  bool background = false;
  std::filesystem::path outDir;
};

int Usage(const char* why) {
  std::fprintf(stderr, "region_png_dump: %s\n", why);
  std::fprintf(stderr,
               "usage: region_png_dump (--level NAME [--part INDEX] | --all) [--points] [--background] --out-dir DIR\n");
  return 1;
}

std::string FileSafe(std::string name) {
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  }
  return name;
}

// The region's texture, the required points painted red and, with
// `background`, the transparent pixels dark grey.
platform::Texture Picture(const tintfold::CutShape& shape, bool markPoints, bool background) {
  platform::Texture picture = *shape.sprite->GetTexture();
  std::vector<std::uint8_t>& rgba = picture.MutablePixels();
  const int width = picture.Width();
  const int height = picture.Height();
  if (background) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      if (rgba[i + 3] == 0) rgba[i] = rgba[i + 1] = rgba[i + 2] = 60, rgba[i + 3] = 255;
    }
  }
  if (markPoints) {
    for (const glm::vec2& point : shape.requiredPoints) {
      const glm::vec2 pixel = (point - shape.boundsMin) * tintfold::PaintingRegion::kPixelsPerUnit;
      const int px = static_cast<int>(std::lround(pixel.x));
      const int py = static_cast<int>(std::lround(pixel.y));
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = px + dx;
          const int y = py + dy;
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
          p[0] = 220;
          p[1] = 30;
          p[2] = 30;
          p[3] = 255;
        }
      }
    }
  }
  return picture;
}

int DumpLevel(const std::string& name, const Options& options) {
  const std::optional<tintfold::content::LevelDescription> level = tintfold::content::LoadLevelFile(name);
  if (!level) {
    std::fprintf(stderr, "region_png_dump: no level file for %s\n", name.c_str());
    return 1;
  }
  if (options.part && (*options.part < 0 || *options.part >= static_cast<int>(level->parts.size()))) {
    std::fprintf(stderr, "region_png_dump: %s has %zu parts, no part %d\n", name.c_str(), level->parts.size(),
                 *options.part);
    return 1;
  }
  for (std::size_t i = 0; i < level->parts.size(); ++i) {
    const auto& part = level->parts[i];
    if (options.part ? static_cast<int>(i) != *options.part : !part.paint) continue;
    std::vector<std::vector<glm::vec2>> holes;
    for (const auto& hole : part.holes) holes.push_back(tintfold::content::Outline2D(hole));
    const tintfold::CutShape shape =
        tintfold::CutOutline(part.name, tintfold::content::Outline2D(part.path), holes);
    if (!shape.sprite) {
      std::printf("%s part %zu (%s): no area, nothing to write\n", name.c_str(), i, part.name.c_str());
      continue;
    }
    const platform::Texture& texture = *shape.sprite->GetTexture();
    const std::filesystem::path file =
        options.outDir / (FileSafe(name) + "_" + std::to_string(i) + "_" + FileSafe(part.name) + ".png");
    std::string error;
    if (!platform::WritePng(file, Picture(shape, options.points, options.background), &error)) {
      std::fprintf(stderr, "region_png_dump: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %d x %d pixels, %zu required points\n", file.string().c_str(), texture.Width(),
                texture.Height(), shape.requiredPoints.size());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool all = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--level" && hasValue) {
      options.levels.emplace_back(argv[++i]);
    } else if (arg == "--part" && hasValue) {
      char* end = nullptr;
      const long part = std::strtol(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0') return Usage("--part takes a part index");
      options.part = static_cast<int>(part);
    } else if (arg == "--all") {
      all = true;
    } else if (arg == "--points") {
      options.points = true;
    } else if (arg == "--background") {
      options.background = true;
    } else if (arg == "--out-dir" && hasValue) {
      options.outDir = argv[++i];
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  if (options.outDir.empty()) return Usage("--out-dir is needed");
  if (all == !options.levels.empty()) return Usage("give --level NAME or --all");
  if (all && options.part) return Usage("--part goes with one --level");
  try {
    std::filesystem::create_directories(options.outDir);
    if (all) options.levels = tintfold::content::ShippedLevelNames();
    for (const std::string& name : options.levels) {
      if (int failed = DumpLevel(name, options); failed != 0) return failed;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "region_png_dump: %s\n", e.what());
    return 1;
  }
  return 0;
}
