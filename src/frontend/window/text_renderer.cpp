/*
 * Fits a text into a box, draws its lines in white on one surface and keeps the uploaded texture
 * for later frames. Layout looks in the cache first and calls Render on a miss; Render has
 * LayOutText choose lines and size through measure_, which asks the same fonts that then draw
 * them. Fonts are opened by size on demand and stay open until the destructor. Layout stamps what
 * it hands out with the frame counter, and EndFrame advances that counter and drops stale images.
 */
#include "frontend/window/text_renderer.h"

#include "frontend/window/window_libraries.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/log_console.h"

namespace frontend {
namespace {

// Both the smallest line size tried and the smallest box side accepted.
constexpr int kMinPixels = 9;
// Frames a text may go undrawn before its texture is dropped.
constexpr long kTextKeepFrames = 120;

}  // namespace

// Covers the same four fields as the key's equality. The shifts make order count, so 40 by 20 and
// 20 by 40 normally hash apart.
std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::string>{}(key.text);
  h ^= std::hash<int>{}(key.width) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<int>{}(key.height) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<int>{}(key.maxPixels) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

// The measuring functions capture this, so the object must stay where it was built.
TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  measure_.width = [this](std::string_view line, int pixels) {
    TTF_Font* font = Font(pixels);
    int w = 0;
    int h = 0;
    // Copied into a string because a view need not end in a null character.
    if (!font || line.empty() || Ttf().SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0.0F;
    return static_cast<float>(w);
  };
  measure_.lineHeight = [this](int pixels) {
    TTF_Font* font = Font(pixels);
    return font ? static_cast<float>(Ttf().FontLineSkip(font)) : static_cast<float>(pixels);
  };
  // Decides once whether texts are drawn at all: after a failure here Font returns null for every
  // size. The probe is kept as the font of size 16.
  if (TTF_Font* probe = Ttf().OpenFont(fontPath_.c_str(), 16)) {
    fonts_[16] = probe;
    fontOk_ = true;
  } else {
    platform::LogConsole::Instance().Warning("The font " + fontPath_ + " cannot be opened (" + Sdl().GetError() +
                                             "); texts are not drawn");
  }
}

// Needs the renderer and the font library still running.
TextRenderer::~TextRenderer() {
  for (auto& [key, cached] : cache_) Sdl().DestroyTexture(cached.image.texture);
  for (auto& [size, font] : fonts_) Ttf().CloseFont(font);
}

// A size that fails to open is not remembered, so the next call tries it again.
TTF_Font* TextRenderer::Font(int pixels) {
  if (!fontOk_) return nullptr;
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = Ttf().OpenFont(fontPath_.c_str(), pixels);
  if (!font) return nullptr;
  fonts_[pixels] = font;
  return font;
}

const TextImage* TextRenderer::Layout(const std::string& text, const glm::vec2& box, int maxPixels) {
  if (text.empty() || !fontOk_ || box.x < kMinPixels || box.y < kMinPixels) return nullptr;
  // Sizes are rounded so that tiny shifts of a box reuse its image: widths 119.8 and 120.2 both
  // become 120.
  Key key{text, static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), maxPixels};
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // Laid out for the rounded box, so the image does not depend on which of several near sizes
    // came first.
    TextImage image = Render(text, {static_cast<float>(key.width), static_cast<float>(key.height)}, maxPixels);
    // A failed image is kept too, with a null texture, so it is not rendered again each frame. Map
    // elements stay in place when others are added, so pointers handed out earlier hold until
    // their own entry is erased.
    it = cache_.emplace(std::move(key), Cached{image, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.image.texture ? &it->second.image : nullptr;
}

// Breaks lines only at line breaks, without wrapping. An empty line adds height but no width, so
// "ab\n" is two lines tall.
glm::vec2 TextRenderer::Measure(const std::string& text, int pixels) {
  TTF_Font* font = Font(std::max(1, pixels));
  if (!font || text.empty()) return {0.0F, 0.0F};
  glm::vec2 size{0.0F, 0.0F};
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0;
    int h = Ttf().FontLineSkip(font);
    if (!line.empty()) Ttf().SizeUTF8(font, line.c_str(), &w, &h);
    size.x = std::max(size.x, static_cast<float>(w));
    size.y += static_cast<float>(Ttf().FontLineSkip(font));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return size;
}

// Drops by age in frames, so it must come after the frame's last use of images from Layout.
void TextRenderer::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      Sdl().DestroyTexture(it->second.image.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

TextImage TextRenderer::Render(const std::string& text, const glm::vec2& box, int maxPixels) {
  TextImage image;
  // 62% of the box height, within the limits: a box 40 high gives 24, or 20 if maxPixels is 20,
  // and one 12 high gives 7, raised to 9. The inner max keeps the upper bound from falling below
  // the lower, which clamp requires.
  const int largest = std::clamp(static_cast<int>(box.y * 0.62F), kMinPixels, std::max(kMinPixels, maxPixels));
  image.layout = LayOutText(text, box, largest, kMinPixels, measure_);
  TTF_Font* font = Font(image.layout.pixels);
  if (!font || image.layout.lines.empty()) return image;
  const int lineSkip = Ttf().FontLineSkip(font);
  const int width = std::max(1, static_cast<int>(std::ceil(image.layout.size.x)));
  const int lines = static_cast<int>(image.layout.lines.size());
  // The last line gets the full font height, so its descenders are not cut off: three lines with
  // skip 20 and height 23 need 63.
  const int height = std::max(1, lineSkip * (lines - 1) + std::max(lineSkip, Ttf().FontHeight(font)));
  SDL_Surface* surface = Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return image;
  // Clear white, so that the edges of the letters blend towards white.
  Sdl().FillRect(surface, nullptr, 0x00FFFFFFU);
  // A tint multiplies the texture's colour, so white lets one image take on any colour.
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < image.layout.lines.size(); ++i) {
    const std::string& line = image.layout.lines[i];
    // Rows are placed by index, so a skipped line still leaves its gap.
    if (line.empty()) continue;
    SDL_Surface* rendered = Ttf().RenderUTF8_Blended(font, line.c_str(), white);
    if (!rendered) continue;
    // Copied, not blended: the line's pixels replace the clear ones.
    Sdl().SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    // Centres the line: 60 pixels in an image 100 wide start at 20.
    SDL_Rect at{(width - rendered->w) / 2, static_cast<int>(i) * lineSkip, rendered->w, rendered->h};
    Sdl().UpperBlit(rendered, nullptr, surface, &at);
    Sdl().FreeSurface(rendered);
  }
  // May be null; Layout then reports the text as not drawable.
  image.texture = Sdl().CreateTextureFromSurface(renderer_, surface);
  image.width = width;
  image.height = height;
  Sdl().FreeSurface(surface);
  if (image.texture) Sdl().SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return image;
}

}  // namespace frontend
