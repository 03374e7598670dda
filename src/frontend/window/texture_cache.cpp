#include "frontend/window/texture_cache.h"

#include "frontend/window/window_libraries.h"

#include <cstring>
#include <vector>

#include "platform/assets/texture.h"
#include "platform/core/log_console.h"

namespace frontend {
namespace {

// Frames a scaled copy may go undrawn before it is dropped.
constexpr long kTextureKeepFrames = 120;
// A stand-in for a picture is a flat texture of a few pixels, or a wholly
// clear small one: a canvas that starts out blank and is painted later is
// larger, and a flat shape of a picture is more than a few pixels.
constexpr int kLargestStandIn = 128 * 128;
constexpr int kLargestFlatStandIn = 8 * 8;

// The texture's pixels as an RGBA surface: uploaded pixels as they are, an
// encoded image decoded.
SDL_Surface* PixelsOf(const platform::Texture& texture) {
  SDL_Surface* surface = nullptr;
  if (!texture.EncodedImage().empty()) {
    const std::string& file = texture.EncodedImage();
    SDL_Surface* decoded = Img().Load_RW(Sdl().RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!decoded) {
      platform::LogConsole::Instance().Warning("The image " + texture.Name() + " cannot be shown: " + Sdl().GetError());
      return nullptr;
    }
    surface = Sdl().ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    Sdl().FreeSurface(decoded);
  } else {
    surface = Sdl().CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
      for (int y = 0; y < texture.Height(); ++y) {
        // Surfaces hold their rows from the top.
        const int row = texture.RowsFromBottom() ? texture.Height() - 1 - y : y;
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                   texture.Pixels().data() + static_cast<std::size_t>(row) * texture.Width() * 4,
                   static_cast<std::size_t>(texture.Width()) * 4);
      }
    }
  }
  if (!surface) platform::LogConsole::Instance().Warning("The texture " + texture.Name() + " cannot be shown");
  return surface;
}

// Uploaded in the window's own layout, in which a software renderer blends
// a picture over the screen by its fast path.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Surface* converted = Sdl().ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* texture = Sdl().CreateTextureFromSurface(renderer, converted ? converted : surface);
  Sdl().FreeSurface(converted);
  if (texture) Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) Free(entry);
}

void TextureCache::Free(Entry& entry) {
  for (auto& [key, scaled] : entry.scaled) Sdl().DestroyTexture(scaled.texture);
  Sdl().DestroyTexture(entry.texture);
  Sdl().FreeSurface(entry.pixels);
}

TextureCache::Entry* TextureCache::Find(const std::shared_ptr<const platform::Texture>& texture) {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
  if (texture->Pixels().empty() && texture->EncodedImage().empty()) return nullptr;
  auto it = entries_.find(texture.get());
  if (it != entries_.end()) {
    // The same address may be a new texture once the old one is gone; pixels
    // handed over again are uploaded again.
    if (it->second.source.lock() == texture && it->second.version == texture->ApplyCount()) return &it->second;
    Free(it->second);
    entries_.erase(it);
  }
  Entry entry;
  entry.source = texture;
  entry.version = texture->ApplyCount();
  entry.pixels = PixelsOf(*texture);
  if (!entry.pixels) return nullptr;
  entry.opaque = true;
  for (int y = 0; y < entry.pixels->h && entry.opaque; ++y) {
    const auto* row = static_cast<const Uint8*>(entry.pixels->pixels) + static_cast<std::ptrdiff_t>(y) * entry.pixels->pitch;
    for (int x = 0; x < entry.pixels->w; ++x) {
      if (row[x * 4 + 3] != 255) {
        entry.opaque = false;
        break;
      }
    }
  }
  if (texture->EncodedImage().empty() && texture->Width() * texture->Height() <= kLargestStandIn) {
    const std::vector<std::uint8_t>& pixels = texture->Pixels();
    bool flat = true;
    bool clear = true;
    for (std::size_t i = 0; i + 3 < pixels.size() && (flat || clear); i += 4) {
      flat = flat && std::memcmp(&pixels[i], &pixels[0], 4) == 0;
      clear = clear && pixels[i + 3] == 0;
    }
    entry.standIn = clear || (flat && texture->Width() * texture->Height() <= kLargestFlatStandIn);
  }
  entry.texture = Upload(renderer_, entry.pixels);
  if (!entry.texture) {
    Sdl().FreeSurface(entry.pixels);
    return nullptr;
  }
  return &entries_.emplace(texture.get(), std::move(entry)).first->second;
}

void TextureCache::SetRenderTarget(const platform::Texture* texture, SDL_Texture* drawn) {
  renderTargets_[texture] = drawn;
}

void TextureCache::ClearRenderTarget(const platform::Texture* texture) { renderTargets_.erase(texture); }

SDL_Texture* TextureCache::Get(const std::shared_ptr<const platform::Texture>& texture) {
  if (auto target = renderTargets_.find(texture.get()); texture && target != renderTargets_.end()) return target->second;
  Entry* entry = Find(texture);
  return entry ? entry->texture : nullptr;
}

SDL_Texture* TextureCache::GetScaled(const std::shared_ptr<const platform::Texture>& texture, const SDL_Rect& source,
                                     int width, int height) {
  // A render target is drawn scaled as it is.
  if (renderTargets_.contains(texture.get())) return nullptr;
  Entry* entry = Find(texture);
  if (!entry || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
  const ScaledKey key{source.x, source.y, source.w, source.h, width, height};
  auto it = entry->scaled.find(key);
  if (it == entry->scaled.end()) {
    SDL_Texture* made = nullptr;
    if (SDL_Surface* target = Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
      SDL_Rect dst{0, 0, width, height};
      if (Sdl().SoftStretchLinear(entry->pixels, &source, target, &dst) == 0) made = Upload(renderer_, target);
      Sdl().FreeSurface(target);
    }
    if (!made) return nullptr;
    it = entry->scaled.emplace(key, Scaled{made, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

bool TextureCache::IsOpaque(const std::shared_ptr<const platform::Texture>& texture) {
  if (renderTargets_.contains(texture.get())) return false;
  Entry* entry = Find(texture);
  return entry && entry->opaque;
}

bool TextureCache::IsStandIn(const std::shared_ptr<const platform::Texture>& texture) {
  Entry* entry = Find(texture);
  return !entry || entry->standIn;
}

void TextureCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Free(it->second);
      it = entries_.erase(it);
      continue;
    }
    auto& scaled = it->second.scaled;
    for (auto s = scaled.begin(); s != scaled.end();) {
      if (frame_ - s->second.lastUsed > kTextureKeepFrames) {
        Sdl().DestroyTexture(s->second.texture);
        s = scaled.erase(s);
      } else {
        ++s;
      }
    }
    ++it;
  }
}

}  // namespace frontend
