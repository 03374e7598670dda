#pragma once
// The renderer's copies of the engine's textures, made on first use and
// dropped once the engine's texture is gone: pixels are uploaded as they
// are, an image file kept encoded is decoded here.

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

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
  // Drops the copies of textures the engine no longer has.
  void DropUnused();
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::weak_ptr<const platform::Texture> source;
    SDL_Texture* texture = nullptr;
    int version = 0;
  };
  SDL_Texture* Upload(const platform::Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<const platform::Texture*, Entry> entries_;
};

}  // namespace frontend
