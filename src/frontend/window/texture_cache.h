#pragma once
// The renderer's copies of the engine's textures, made on first use and
// dropped once the engine's texture is gone: pixels are uploaded as they
// are (again after the engine applies new ones), an image file kept encoded
// is decoded here. For a renderer that
// draws in software, a picture drawn at another size is scaled once (with
// smoothing) and kept at that size, since scaling while blending is what
// such a renderer does slowest.

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {
class Texture;
}

namespace frontend {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The renderer's texture for `texture`, or null when it is empty or
  // cannot be made. Owned by the cache.
  SDL_Texture* Get(const std::shared_ptr<const platform::Texture>& texture);
  // The part `source` of `texture` scaled to exactly width x height pixels;
  // null as for Get. Owned by the cache; dropped when unused for a while.
  SDL_Texture* GetScaled(const std::shared_ptr<const platform::Texture>& texture, const SDL_Rect& source, int width,
                         int height);
  // True when every pixel of `texture` is fully opaque (it may be copied
  // without blending).
  bool IsOpaque(const std::shared_ptr<const platform::Texture>& texture);
  // True when `texture` is a stand-in for a picture: a small texture handed
  // over by code (not an image file) that is wholly clear, or of one colour
  // and a few pixels, such as the one-pixel placeholders named after a
  // missing picture.
  bool IsStandIn(const std::shared_ptr<const platform::Texture>& texture);
  // Draws `drawn` (owned by the caller) for `texture` in place of its
  // pixels, until cleared: a render texture a camera is painted into.
  void SetRenderTarget(const platform::Texture* texture, SDL_Texture* drawn);
  void ClearRenderTarget(const platform::Texture* texture);
  // Ends a frame: copies of textures the engine no longer has, and scaled
  // copies not drawn for a while, are dropped.
  void EndFrame();
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  using ScaledKey = std::tuple<int, int, int, int, int, int>;  // source x, y, w, h; width, height
  struct Scaled {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  struct Entry {
    std::weak_ptr<const platform::Texture> source;
    SDL_Surface* pixels = nullptr;  // RGBA, what the scaled copies are made from
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool standIn = false;
    int version = 0;  // the texture's ApplyCount when it was uploaded
    std::map<ScaledKey, Scaled> scaled;
  };
  Entry* Find(const std::shared_ptr<const platform::Texture>& texture);
  static void Free(Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<const platform::Texture*, Entry> entries_;
  std::unordered_map<const platform::Texture*, SDL_Texture*> renderTargets_;
  long frame_ = 0;
};

}  // namespace frontend
