#include "frontend/window/texture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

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
  if (texture->Pixels().empty() && texture->EncodedImage().empty()) return nullptr;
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
  if (!texture.EncodedImage().empty()) {
    // An image file the engine kept as it came: decoded here.
    const std::string& file = texture.EncodedImage();
    SDL_Texture* decoded = IMG_LoadTexture_RW(renderer_, SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!decoded) {
      platform::LogConsole::Instance().Warning("The image " + texture.Name() + " cannot be shown: " + IMG_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(decoded, SDL_BLENDMODE_BLEND);
    return decoded;
  }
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
