/*
 * Turns corner quads, flat fills and rounded rectangles into renderer calls, with the viewport
 * mapping corners to window pixels. Upright pictures become rectangle copies and turned ones two
 * triangles. Rounded rectangles are pieced together from FillRect strips and quarters of a disk or
 * ring. Disks and plain pictures are cached by colour without alpha, stamped with the frame
 * counter when used, and let go by EndFrame, so that has to run once a frame.
 */
#include "frontend/window/quad_drawer.h"

#include "frontend/window/window_libraries.h"

#include <algorithm>
#include <cmath>

#include "frontend/window/texture_cache.h"
#include "platform/assets/texture.h"

namespace frontend {
namespace {

SDL_Color ToSdl(const platform::Color& c) {
  return {ColorChannel(c.r), ColorChannel(c.g), ColorChannel(c.b), ColorChannel(c.a)};
}

// Alpha is left out, so one cached picture serves a colour at any fade: 255, 128, 0 gives 0xFF8000
// whatever its alpha.
std::uint32_t RgbOf(const SDL_Color& c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

// A see-through fill at least this large (in pixels) is drawn as a faded
// plain picture on a software renderer.
constexpr int kPlainCopyArea = 64 * 64;
// Frames a plain picture or a corner may go undrawn before it is dropped.
constexpr long kQuadKeepFrames = 120;

// Takes either cache, as both hold Kept values. A picture last used in frame 10 outlives frame 130
// (age 120) and goes at frame 131.
template <class Map>
void DropUnused(Map& kept, long frame) {
  for (auto it = kept.begin(); it != kept.end();) {
    if (frame - it->second.lastUsed > kQuadKeepFrames) {
      // The map holds a bare pointer, so the texture must be destroyed before its entry is erased.
      Sdl().DestroyTexture(it->second.texture);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

// Clamping comes before the cast, so 1.2 becomes 255 instead of wrapping; 0.5 gives 127.5, rounded
// to 128.
std::uint8_t ColorChannel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

// The tint stays on the texture after the draw, so whoever shares the texture has to set its own
// before copying.
void Tint(SDL_Texture* texture, const platform::Color& color) {
  Sdl().SetTextureColorMod(texture, ColorChannel(color.r), ColorChannel(color.g), ColorChannel(color.b));
  Sdl().SetTextureAlphaMod(texture, ColorChannel(color.a));
}

// Rounds the edges, not the size, so that neighbours sharing an edge meet without a gap: edges at
// 10.4 and 20.6 give 10 and 21, a width of 11, though the exact width is 10.2.
SDL_Rect WindowRect(const std::array<glm::vec2, 4>& corners, const Viewport& viewport) {
  const glm::vec2 upperLeft = viewport.ToWindow(corners[1]);
  const glm::vec2 lowerRight = viewport.ToWindow(corners[3]);
  const int x0 = static_cast<int>(std::lround(upperLeft.x));
  const int y0 = static_cast<int>(std::lround(upperLeft.y));
  return {x0, y0, static_cast<int>(std::lround(lowerRight.x)) - x0, static_cast<int>(std::lround(lowerRight.y)) - y0};
}

// Tests that the left side is vertical and the bottom level, then that the upper right corner is
// not left of or below the lower left one. A quad of no size passes; DrawPicture drops it by its
// empty window rectangle.
bool IsUpright(const std::array<glm::vec2, 4>& c) {
  constexpr float kTolerance = 0.01F;
  return std::abs(c[0].x - c[1].x) < kTolerance && std::abs(c[0].y - c[3].y) < kTolerance && c[2].x >= c[0].x &&
         c[2].y >= c[0].y;
}

// The textures belong to the renderer, so the drawer has to be destroyed before it.
QuadDrawer::~QuadDrawer() {
  for (auto& [key, kept] : circles_) Sdl().DestroyTexture(kept.texture);
  for (auto& [key, kept] : plains_) Sdl().DestroyTexture(kept.texture);
}

void QuadDrawer::EndFrame() {
  ++frame_;
  DropUnused(circles_, frame_);
  DropUnused(plains_, frame_);
}

void QuadDrawer::DrawPicture(const std::shared_ptr<const platform::Texture>& texture, const SDL_Rect& source,
                             const std::array<glm::vec2, 4>& corners, const platform::Color& color,
                             const Viewport& viewport) {
  if (source.w <= 0 || source.h <= 0) return;
  // A rectangle copy cannot show a turned or mirrored quad. The source becomes fractions of the
  // texture: x 50 and width 100 in a picture 200 wide run from 0.25 to 0.75.
  if (!IsUpright(corners)) {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    DrawTriangles(textures_.Get(texture), color, corners,
                  {source.x / w, source.y / h, (source.x + source.w) / w, (source.y + source.h) / h}, viewport);
    return;
  }
  const SDL_Rect dst = WindowRect(corners, viewport);
  if (dst.w <= 0 || dst.h <= 0) return;
  // An opaque picture drawn fully opaque needs no blending.
  const SDL_BlendMode blend =
      color.a >= 1.0F && textures_.IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_Texture* drawn = nullptr;
  const SDL_Rect* from = &source;
  // The scaled copy holds just the source part at its final size, so it is copied whole. At equal
  // sizes the original serves as it is.
  if (software_ && (dst.w != source.w || dst.h != source.h)) {
    drawn = textures_.GetScaled(texture, source, dst.w, dst.h);
    from = nullptr;
  }
  // Also reached when GetScaled gives null, as it does for render targets; the renderer then does
  // the scaling.
  if (!drawn) {
    drawn = textures_.Get(texture);
    from = &source;
  }
  Tint(drawn, color);
  Sdl().SetTextureBlendMode(drawn, blend);
  Sdl().RenderCopy(renderer_, drawn, from, &dst);
}

void QuadDrawer::DrawTriangles(SDL_Texture* texture, const platform::Color& colour,
                              const std::array<glm::vec2, 4>& corners, const glm::vec4& uv,
                              const Viewport& viewport) {
  const SDL_Color color = ToSdl(colour);
  // Follows the corner order from the lower left. Texture rows count from the top, so the lower
  // corners take uv.w and the upper ones uv.y.
  const glm::vec2 texCoords[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at = viewport.ToWindow(corners[static_cast<std::size_t>(i)]);
    vertices[i] = {{at.x, at.y}, color, {texCoords[i].x, texCoords[i].y}};
  }
  // Both triangles share the diagonal from lower left to upper right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  Sdl().RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void QuadDrawer::FillRect(const SDL_Rect& rect, const platform::Color& color) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  // An opaque fill takes the copy at any size, a see-through one from 4096 pixels: 50 by 50 (2500)
  // is filled directly.
  if (software_ && (c.a == 255 || rect.w * rect.h >= kPlainCopyArea)) {
    if (SDL_Texture* plain = Plain(rect.w, rect.h, RgbOf(c))) {
      Sdl().SetTextureAlphaMod(plain, c.a);
      Sdl().SetTextureBlendMode(plain, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // The plain picture may be larger than asked, so a part of the exact size is taken to keep
      // the copy unscaled.
      const SDL_Rect part{0, 0, rect.w, rect.h};
      Sdl().RenderCopy(renderer_, plain, &part, &rect);
      return;
    }
  }
  // Also the way out when no plain picture could be made.
  Sdl().SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Sdl().SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  Sdl().RenderFillRect(renderer_, &rect);
  Sdl().SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The colour's alpha is not in the key, so the caller sets it on the texture. A failure returns
// null and is not cached, so the next call tries again.
SDL_Texture* QuadDrawer::Circle(int radius, int ring, ColorKey color) {
  const auto key = std::make_tuple(radius, ring, color);
  if (auto it = circles_.find(key); it != circles_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const int size = radius * 2;
  SDL_Texture* texture = nullptr;
  // In the window's own layout, so that its copies are plain blends.
  if (SDL_Surface* surface = Sdl().CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int y = 0; y < size; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < size; ++x) {
        // Negative inside the circle, in pixels.
        const float distance = std::hypot(x + 0.5F - radius, y + 0.5F - radius) - static_cast<float>(radius);
        // The outline is softened over one pixel: distance -0.5 is fully covered, 0 half, 0.5 not
        // at all.
        float coverage = std::clamp(0.5F - distance, 0.0F, 1.0F);
        // Cuts out the inside by the same ramp. With a ring of 2, distance -1 stays full, -2 is
        // half and -3 is clear.
        if (ring > 0) coverage = std::min(coverage, std::clamp(distance + static_cast<float>(ring) + 0.5F, 0.0F, 1.0F));
        // The colour stays at full strength under partial alpha, so the soft edge does not darken.
        row[x] = static_cast<Uint32>(ColorChannel(coverage)) << 24 | color;
      }
    }
    texture = Sdl().CreateTextureFromSurface(renderer_, surface);
    Sdl().FreeSurface(surface);
    if (texture) Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  if (texture) circles_[key] = Kept{texture, frame_};
  return texture;
}

// Keeps one picture a colour, which only grows while it is kept: after 200 by 50, asking for 100
// by 80 makes 200 by 80. Growing destroys the former texture, so a pointer from an earlier call
// must not be held.
SDL_Texture* QuadDrawer::Plain(int width, int height, ColorKey color) {
  auto it = plains_.find(color);
  if (it != plains_.end()) {
    int w = 0;
    int h = 0;
    Sdl().QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
    if (w >= width && h >= height) {
      it->second.lastUsed = frame_;
      return it->second.texture;
    }
    // Made again large enough for both.
    width = std::max(width, w);
    height = std::max(height, h);
    Sdl().DestroyTexture(it->second.texture);
    plains_.erase(it);
  }
  SDL_Texture* texture = nullptr;
  // Without an alpha channel: the renderer fades it by the alpha set on it.
  if (SDL_Surface* surface = Sdl().CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
    Sdl().FillRect(surface, nullptr, color);
    texture = Sdl().CreateTextureFromSurface(renderer_, surface);
    Sdl().FreeSurface(surface);
  }
  if (texture) plains_[color] = Kept{texture, frame_};
  return texture;
}

void QuadDrawer::DrawRoundedRect(const SDL_Rect& r, int corner, int edgeWidth, const platform::Color& fill,
                                const platform::Color& edge) {
  if (r.w <= 0 || r.h <= 0) return;
  const int c = std::max(0, corner);
  const bool edged = edge != fill;
  // Held to half the shorter side, so opposite edges cannot cross: a 10 by 40 rectangle with edge
  // 8 gets 5.
  const int e = edged ? std::min(edgeWidth, std::min(r.w, r.h) / 2) : 0;
  // The fill as a cross of plain rectangles, then the four corners.
  FillRect({r.x + c, r.y, r.w - 2 * c, r.h}, fill);
  // The three pieces share no pixel, so a see-through fill is not blended twice. 100 by 40 with
  // corner 8 gives a middle of 84 by 40 and two sides of 8 by 24.
  FillRect({r.x, r.y + c, c, r.h - 2 * c}, fill);
  FillRect({r.x + r.w - c, r.y + c, c, r.h - 2 * c}, fill);
  // Laid over the fill, and stopping short of the corners, where the ring continues them.
  if (edged) {
    FillRect({r.x + c, r.y, r.w - 2 * c, e}, edge);
    FillRect({r.x + c, r.y + r.h - e, r.w - 2 * c, e}, edge);
    FillRect({r.x, r.y + c, e, r.h - 2 * c}, edge);
    FillRect({r.x + r.w - e, r.y + c, e, r.h - 2 * c}, edge);
  }
  if (c <= 0) return;
  const SDL_Color fillRgba = ToSdl(fill);
  const SDL_Color edgeRgba = ToSdl(edge);
  // Fetching the ring cannot invalidate the disk, since circles are destroyed only by EndFrame and
  // the destructor.
  SDL_Texture* disk = Circle(c, 0, RgbOf(fillRgba));
  SDL_Texture* ring = edged ? Circle(c, e, RgbOf(edgeRgba)) : nullptr;
  // The disk is 2c wide, so each quarter lands unscaled on its corner; both arrays must keep the
  // same order.
  const SDL_Rect quarters[4] = {{0, 0, c, c}, {c, 0, c, c}, {0, c, c, c}, {c, c, c, c}};
  const SDL_Rect places[4] = {{r.x, r.y, c, c}, {r.x + r.w - c, r.y, c, c}, {r.x, r.y + r.h - c, c, c},
                              {r.x + r.w - c, r.y + r.h - c, c, c}};
  for (int i = 0; i < 4; ++i) {
    // Coloured already: only a see-through colour fades them.
    if (disk) {
      Sdl().SetTextureAlphaMod(disk, fillRgba.a);
      Sdl().RenderCopy(renderer_, disk, &quarters[i], &places[i]);
    }
    if (ring) {
      Sdl().SetTextureAlphaMod(ring, edgeRgba.a);
      Sdl().RenderCopy(renderer_, ring, &quarters[i], &places[i]);
    }
  }
}

}  // namespace frontend
