#pragma once
// Texts turned into the renderer's textures: laid out to fit their box
// (text_layout.h: wrapped at spaces, at the largest size that fits, never
// breaking a word), each line centred, rendered in white to be tinted, and
// kept until they have not been drawn for a while, so a frame only pays for
// texts that changed.

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/text/text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;   // window pixels, at the layout's size
  int height = 0;
  // How the text was laid out: its lines and the scale (at most 1) at
  // which the image fits the box it was laid out for.
  LaidOutText layout;
};

class TextRenderer {
 public:
  // The font file the front ends use, and a fallback.
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  TextRenderer(SDL_Renderer* renderer, std::string fontPath = kFontPath);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the font cannot be opened (texts are then not drawn).
  bool HasFont() const { return fontOk_; }

  // `text` (UTF-8, no colour tags) fitted into a box of `box` window
  // pixels, at most `maxPixels` tall a line; null for an empty text or a
  // box too small to read. Owned by the renderer; valid until EndFrame
  // drops it.
  const TextImage* Layout(const std::string& text, const glm::vec2& box, int maxPixels);
  // The size of `text` in one line per line break at `pixels` tall lines
  // (zero without a font).
  glm::vec2 Measure(const std::string& text, int pixels);
  // Ends a frame: texts not drawn for a while are dropped.
  void EndFrame();
  int CachedCount() const { return static_cast<int>(cache_.size()); }

 private:
  struct Key {
    std::string text;
    int width;
    int height;
    int maxPixels;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Cached {
    TextImage image;
    long lastUsed = 0;
  };

  TTF_Font* Font(int pixels);
  TextImage Render(const std::string& text, const glm::vec2& box, int maxPixels);
  const TextMeasure& FontMeasure() const { return measure_; }

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool fontOk_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<Key, Cached, KeyHash> cache_;
  long frame_ = 0;
  TextMeasure measure_;
};

}  // namespace frontend
