#include "frontend/window/ui_painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/text/rich_text.h"
#include "frontend/view/screen_report.h"
#include "frontend/window/text_renderer.h"
#include "frontend/window/texture_cache.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// The rounded shape's picture: a square of kShapeSize with corners of
// kShapeCorner, cut in nine for any size; the edge is a ring inside it.
constexpr int kShapeSize = 64;
constexpr float kShapeCorner = 20.0F;
constexpr float kShapeEdge = 3.0F;
// Corners of drawn shapes, and the tallest text line, in game pixels.
constexpr float kCornerPixels = 22.0F;
constexpr float kMaxTextPixels = 60.0F;

constexpr platform::Color kBackdrop{1.0F, 0.953F, 0.863F, 1.0F};
constexpr platform::Color kPanel{1.0F, 1.0F, 1.0F, 1.0F};
constexpr platform::Color kPanelEdge{0.85F, 0.78F, 0.68F, 1.0F};
constexpr platform::Color kButton{0.97F, 0.64F, 0.25F, 1.0F};
constexpr platform::Color kButtonEdge{0.78F, 0.47F, 0.12F, 1.0F};
constexpr platform::Color kCaret{0.2F, 0.2F, 0.2F, 1.0F};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

SDL_Color ToSdl(const platform::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Tint(SDL_Texture* texture, const platform::Color& color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

platform::Color Shade(const platform::Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

platform::Color WithAlpha(platform::Color c, float alpha) {
  c.a = alpha;
  return c;
}

// The window rectangle of upright game corners.
SDL_FRect WindowRect(const std::array<glm::vec2, 4>& corners, const Viewport& viewport) {
  const glm::vec2 upperLeft = viewport.ToWindow(corners[1]);
  const glm::vec2 lowerRight = viewport.ToWindow(corners[3]);
  return {upperLeft.x, upperLeft.y, lowerRight.x - upperLeft.x, lowerRight.y - upperLeft.y};
}

// The corners cut from the left to `fill` of the width.
std::array<glm::vec2, 4> FilledCorners(std::array<glm::vec2, 4> c, float fill) {
  c[2] = c[1] + (c[2] - c[1]) * fill;
  c[3] = c[0] + (c[3] - c[0]) * fill;
  return c;
}

// The corners shrunk about their centre to the aspect `aspect` (w / h).
std::array<glm::vec2, 4> FittedCorners(const std::array<glm::vec2, 4>& c, float aspect) {
  const glm::vec2 across = c[3] - c[0];
  const glm::vec2 up = c[1] - c[0];
  const float width = glm::length(across);
  const float height = glm::length(up);
  if (width <= 0.0F || height <= 0.0F || aspect <= 0.0F) return c;
  float sx = 1.0F;
  float sy = 1.0F;
  if (width / height > aspect) {
    sx = aspect * height / width;
  } else {
    sy = width / (aspect * height);
  }
  const glm::vec2 center = (c[0] + c[2]) * 0.5F;
  const glm::vec2 halfAcross = across * 0.5F * sx;
  const glm::vec2 halfUp = up * 0.5F * sy;
  return {center - halfAcross - halfUp, center - halfAcross + halfUp, center + halfAcross + halfUp,
          center + halfAcross - halfUp};
}

// A white rounded square (or its edge ring) with smooth borders.
SDL_Texture* MakeShapeTexture(SDL_Renderer* renderer, bool edgeOnly) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  const float half = kShapeSize * 0.5F;
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      // Signed distance to the rounded square's border (negative inside).
      const float px = std::abs(x + 0.5F - half) - (half - kShapeCorner);
      const float py = std::abs(y + 0.5F - half) - (half - kShapeCorner);
      const float outside = std::hypot(std::max(px, 0.0F), std::max(py, 0.0F));
      const float distance = outside + std::min(std::max(px, py), 0.0F) - kShapeCorner;
      float coverage = std::clamp(0.5F - distance, 0.0F, 1.0F);
      if (edgeOnly) coverage = std::min(coverage, std::clamp(distance + kShapeEdge + 0.5F, 0.0F, 1.0F));
      Uint8* p = pixels + y * surface->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = Channel(coverage);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

bool IsDefaultWhite(const platform::Color& c) { return c.r >= 1.0F && c.g >= 1.0F && c.b >= 1.0F; }

bool HasClickHandler(const platform::GameObject& object) {
  for (auto* handler : object.GetComponents<platform::IPointerClickHandler>()) {
    if (auto* component = dynamic_cast<platform::Component*>(handler); component && component->IsActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

bool ShowsText(const platform::GameObject& object) {
  for (const platform::Text* text : object.GetComponentsInChildren<platform::Text>()) {
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) return true;
  }
  return false;
}

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer),
      textures_(textures),
      texts_(texts),
      roundFill_(MakeShapeTexture(renderer, false)),
      roundEdge_(MakeShapeTexture(renderer, true)) {}

UiPainter::~UiPainter() {
  SDL_DestroyTexture(roundFill_);
  SDL_DestroyTexture(roundEdge_);
}

void UiPainter::Draw(const std::vector<UiElement>& elements, const Viewport& viewport) {
  for (const UiElement& element : elements) {
    switch (element.kind) {
      case UiElementKind::Image:
        DrawImage(element, viewport);
        break;
      case UiElementKind::RawImage:
        DrawRawImage(element, viewport);
        break;
      case UiElementKind::Text:
        DrawText(element, viewport);
        break;
    }
  }
  DrawCaret(elements, viewport);
}

void UiPainter::DrawImage(const UiElement& element, const Viewport& viewport) {
  const platform::Image& image = *element.AsImage();
  const auto& sprite = image.GetSprite();
  SDL_Texture* texture = sprite ? textures_.Get(sprite->GetTexture()) : nullptr;
  if (!texture) {
    DrawShape(element, viewport);
    return;
  }
  const platform::Texture& source = *sprite->GetTexture();
  const platform::SpriteRect& r = sprite->Rect();
  const float tw = static_cast<float>(source.Width());
  const float th = static_cast<float>(source.Height());
  // Sprite rectangles count rows from the bottom of the texture.
  glm::vec4 uv{r.x / tw, (th - static_cast<float>(r.y + r.height)) / th, (r.x + r.width) / tw,
               (th - static_cast<float>(r.y)) / th};
  std::array<glm::vec2, 4> corners = element.corners;
  if (image.PreserveAspect() && r.height > 0) {
    corners = FittedCorners(corners, static_cast<float>(r.width) / static_cast<float>(r.height));
  }
  if (image.FillAmount() < 1.0F) {
    corners = FilledCorners(corners, image.FillAmount());
    uv.z = uv.x + (uv.z - uv.x) * image.FillAmount();
  }
  DrawTextured(texture, element, corners, uv, viewport);
}

void UiPainter::DrawRawImage(const UiElement& element, const Viewport& viewport) {
  SDL_Texture* texture = textures_.Get(element.AsRawImage()->GetTexture());
  if (!texture) {
    DrawShape(element, viewport);
    return;
  }
  DrawTextured(texture, element, element.corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
}

void UiPainter::DrawShape(const UiElement& element, const Viewport& viewport) {
  const auto* image = element.AsImage();
  const float fill = image ? image->FillAmount() : 1.0F;
  if (fill <= 0.0F) return;
  const bool button = HasClickHandler(*element.object);
  platform::Color fillColor = element.color;
  platform::Color edgeColor = Shade(element.color, 0.75F);
  if (IsDefaultWhite(element.color)) {
    const glm::vec2 size = element.Size();
    const bool backdrop = size.x >= viewport.screen.x * 0.95F && size.y >= viewport.screen.y * 0.95F;
    if (button) {
      fillColor = WithAlpha(kButton, element.color.a), edgeColor = WithAlpha(kButtonEdge, element.color.a);
    } else if (backdrop) {
      fillColor = WithAlpha(kBackdrop, element.color.a), edgeColor = fillColor;
    } else {
      fillColor = WithAlpha(kPanel, element.color.a), edgeColor = WithAlpha(kPanelEdge, element.color.a);
    }
  }
  const std::array<glm::vec2, 4> corners = fill < 1.0F ? FilledCorners(element.corners, fill) : element.corners;
  if (element.IsAxisAligned()) {
    const SDL_FRect dst = WindowRect(corners, viewport);
    const float corner = std::min({kCornerPixels * viewport.scale, dst.w * 0.5F, dst.h * 0.5F});
    DrawNineSlice(roundFill_, dst, corner, fillColor);
    if (edgeColor != fillColor) DrawNineSlice(roundEdge_, dst, corner, edgeColor);
  } else {
    UiElement tinted = element;
    tinted.color = fillColor;
    DrawTextured(nullptr, tinted, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
  }
  if (button && !ShowsText(*element.object)) DrawCaption(CaptionFromName(element.object->Name()), element, viewport);
}

void UiPainter::DrawCaption(const std::string& caption, const UiElement& element, const Viewport& viewport) {
  UiElement label = element;
  label.color = WithAlpha(platform::Text::kDefaultColor, element.color.a);
  const glm::vec2 size = element.Size() * viewport.scale * glm::vec2(0.85F, 0.7F);
  const TextImage* image = texts_.Layout(caption, size, static_cast<int>(kMaxTextPixels * viewport.scale));
  if (!image) return;
  const glm::vec2 center = viewport.ToWindow(element.Center());
  Tint(image->texture, label.color);
  const SDL_FRect dst{center.x - image->width * 0.5F, center.y - image->height * 0.5F,
                      static_cast<float>(image->width), static_cast<float>(image->height)};
  SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
}

void UiPainter::DrawText(const UiElement& element, const Viewport& viewport) {
  const std::string text = StripColorTags(element.AsText()->GetText());
  const glm::vec2 box(glm::length(element.corners[3] - element.corners[0]) * viewport.scale,
                      glm::length(element.corners[1] - element.corners[0]) * viewport.scale);
  const TextImage* image = texts_.Layout(text, box, static_cast<int>(kMaxTextPixels * viewport.scale));
  if (!image) return;
  // Centred in the box; a text wider than its box (one long word) is shrunk.
  const float shrink = std::min({1.0F, box.x / static_cast<float>(image->width), box.y / static_cast<float>(image->height)});
  const glm::vec2 half = glm::vec2(image->width, image->height) * (0.5F * shrink / viewport.scale);
  const glm::vec2 center = element.Center();
  if (element.IsAxisAligned()) {
    Tint(image->texture, element.color);
    const glm::vec2 upperLeft = viewport.ToWindow(center + glm::vec2(-half.x, half.y));
    const SDL_FRect dst{upperLeft.x, upperLeft.y, half.x * 2.0F * viewport.scale, half.y * 2.0F * viewport.scale};
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &dst);
    return;
  }
  const glm::vec2 across = glm::normalize(element.corners[3] - element.corners[0]) * half.x;
  const glm::vec2 up = glm::normalize(element.corners[1] - element.corners[0]) * half.y;
  const std::array<glm::vec2, 4> corners{center - across - up, center - across + up, center + across + up,
                                         center + across - up};
  DrawTextured(image->texture, element, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
}

void UiPainter::DrawCaret(const std::vector<UiElement>& elements, const Viewport& viewport) {
  const platform::InputField* field = platform::InputField::Focused();
  if (!field || (SDL_GetTicks() / 500U) % 2U == 1U) return;
  const platform::Text* shown = field->TextComponent();
  for (const UiElement& element : elements) {
    if (element.graphic != shown && !(shown == nullptr && element.object == &field->GetGameObject())) continue;
    const glm::vec2 box = element.Size() * viewport.scale;
    const TextImage* image =
        texts_.Layout(StripColorTags(field->GetText()), box, static_cast<int>(kMaxTextPixels * viewport.scale));
    const float textHalf = image ? std::min(box.x, static_cast<float>(image->width)) * 0.5F : 0.0F;
    const glm::vec2 center = viewport.ToWindow(element.Center());
    const float height = std::min(box.y * 0.7F, kMaxTextPixels * viewport.scale);
    const SDL_FRect caret{center.x + textHalf + 2.0F * viewport.scale, center.y - height * 0.5F,
                          std::max(1.0F, 3.0F * viewport.scale), height};
    const SDL_Color c = ToSdl(kCaret);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &caret);
    return;
  }
}

void UiPainter::DrawTextured(SDL_Texture* texture, const UiElement& element, const std::array<glm::vec2, 4>& corners,
                             const glm::vec4& uv, const Viewport& viewport) {
  if (texture && element.IsAxisAligned() && corners[2].x >= corners[0].x && corners[2].y >= corners[0].y) {
    Tint(texture, element.color);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                       static_cast<int>(std::lround((uv.z - uv.x) * w)),
                       static_cast<int>(std::lround((uv.w - uv.y) * h))};
    const SDL_FRect dst = WindowRect(corners, viewport);
    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return;
  }
  // Rotated, mirrored or untextured: two triangles.
  const SDL_Color color = ToSdl(element.color);
  const glm::vec2 texCoords[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 at = viewport.ToWindow(corners[static_cast<std::size_t>(i)]);
    vertices[i] = {{at.x, at.y}, color, {texCoords[i].x, texCoords[i].y}};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void UiPainter::DrawNineSlice(SDL_Texture* texture, const SDL_FRect& dst, float corner, const platform::Color& color) {
  if (!texture || dst.w <= 0.0F || dst.h <= 0.0F) return;
  Tint(texture, color);
  const int c = static_cast<int>(kShapeCorner);
  const int srcEdges[4] = {0, c, kShapeSize - c, kShapeSize};
  const float xs[4] = {dst.x, dst.x + corner, dst.x + dst.w - corner, dst.x + dst.w};
  const float ys[4] = {dst.y, dst.y + corner, dst.y + dst.h - corner, dst.y + dst.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{srcEdges[col], srcEdges[row], srcEdges[col + 1] - srcEdges[col],
                         srcEdges[row + 1] - srcEdges[row]};
      const SDL_FRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.w > 0.0F && part.h > 0.0F) SDL_RenderCopyF(renderer_, texture, &src, &part);
    }
  }
}

}  // namespace frontend
