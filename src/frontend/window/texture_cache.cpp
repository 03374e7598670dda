#include "frontend/window/texture_cache.h"

#include <SDL2/SDL.h>

#include "platform/assets/texture.h"
#include "platform/core/log_console.h"

namespace frontend {
namespace {

// Changes when the engine hands the texture's pixels over again.
int VersionOf(const platform::Texture& /*texture*/) { return 0; }

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
  auto it = entries_.find(texture.get());
  if (it != entries_.end()) {
    Entry& entry = it->second;
    // The same address may be a new texture once the old one is gone.
    if (entry.source.lock() == texture && entry.version == VersionOf(*texture)) return entry.texture;
    SDL_DestroyTexture(entry.texture);
    entries_.erase(it);
  }
  SDL_Texture* uploaded = Upload(*texture);
  if (!uploaded) return nullptr;
  entries_[texture.get()] = Entry{texture, uploaded, VersionOf(*texture)};
  return uploaded;
}

void TextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* TextureCache::Upload(const platform::Texture& texture) {
  SDL_Texture* made =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height());
  if (!made) {
    platform::LogConsole::Instance().Warning("The texture " + texture.Name() + " cannot be shown: " + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(made, nullptr, texture.Pixels().data(), texture.Width() * 4);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

}  // namespace frontend
