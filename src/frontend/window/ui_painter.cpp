#include "frontend/window/ui_painter.h"

#include "frontend/window/window_libraries.h"

#include <algorithm>
#include <cmath>

#include "frontend/text/rich_text.h"
#include "frontend/view/screen_report.h"
#include "frontend/window/quad_drawer.h"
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

// Corners and edges of drawn shapes, and the tallest text line, in game
// pixels.
constexpr float kCornerPixels = 22.0F;
constexpr float kEdgePixels = 5.0F;
constexpr float kMaxTextPixels = 60.0F;

constexpr platform::Color kBackdrop{1.0F, 0.953F, 0.863F, 1.0F};
constexpr platform::Color kPanel{1.0F, 1.0F, 1.0F, 1.0F};
constexpr platform::Color kPanelEdge{0.85F, 0.78F, 0.68F, 1.0F};
constexpr platform::Color kButton{0.97F, 0.64F, 0.25F, 1.0F};
constexpr platform::Color kButtonEdge{0.78F, 0.47F, 0.12F, 1.0F};
constexpr platform::Color kCaret{0.2F, 0.2F, 0.2F, 1.0F};

platform::Color Shade(const platform::Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

platform::Color WithAlpha(platform::Color c, float alpha) {
  c.a = alpha;
  return c;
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

UiPainter::UiPainter(SDL_Renderer* renderer, QuadDrawer& quads, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer), quads_(quads), textures_(textures), texts_(texts) {}

void UiPainter::Draw(const std::vector<UiElement>& elements, const Viewport& viewport, bool caret) {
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
  if (caret) DrawCaret(elements, viewport);
}

void UiPainter::DrawImage(const UiElement& element, const Viewport& viewport) {
  const platform::Image& image = *element.AsImage();
  const auto& sprite = image.GetSprite();
  const std::shared_ptr<const platform::Texture> texture = sprite ? sprite->GetTexture() : nullptr;
  if (!texture || !textures_.Get(texture)) {
    DrawShape(element, viewport);
    return;
  }
  // Sprite rectangles count rows from the bottom of the texture.
  const platform::SpriteRect& r = sprite->Rect();
  SDL_Rect source{r.x, texture->Height() - (r.y + r.height), r.width, r.height};
  std::array<glm::vec2, 4> corners = element.corners;
  if (image.PreserveAspect() && r.height > 0) {
    corners = FittedCorners(corners, static_cast<float>(r.width) / static_cast<float>(r.height));
  }
  if (image.FillAmount() < 1.0F) {
    corners = FilledCorners(corners, image.FillAmount());
    source.w = static_cast<int>(std::lround(static_cast<float>(source.w) * image.FillAmount()));
  }
  quads_.DrawPicture(texture, source, corners, element.color, viewport);
}

void UiPainter::DrawRawImage(const UiElement& element, const Viewport& viewport) {
  const std::shared_ptr<const platform::Texture>& texture = element.AsRawImage()->GetTexture();
  if (!textures_.Get(texture)) {
    DrawShape(element, viewport);
    return;
  }
  quads_.DrawPicture(texture, {0, 0, texture->Width(), texture->Height()}, element.corners, element.color, viewport);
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
  if (IsUpright(corners)) {
    const SDL_Rect dst = WindowRect(corners, viewport);
    const int corner = std::min({static_cast<int>(std::lround(kCornerPixels * viewport.scale)), dst.w / 2, dst.h / 2});
    const int edge = std::max(1, static_cast<int>(std::lround(kEdgePixels * viewport.scale)));
    quads_.DrawRoundedRect(dst, corner, edge, fillColor, edgeColor);
  } else {
    quads_.DrawTriangles(nullptr, fillColor, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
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
  const SDL_Rect dst{static_cast<int>(std::lround(center.x - image->width * 0.5F)),
                     static_cast<int>(std::lround(center.y - image->height * 0.5F)), image->width, image->height};
  Sdl().RenderCopy(renderer_, image->texture, nullptr, &dst);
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
    // Whole pixels: a text drawn at its own size is a plain copy.
    const SDL_Rect dst{static_cast<int>(std::lround(upperLeft.x)), static_cast<int>(std::lround(upperLeft.y)),
                       shrink < 1.0F ? static_cast<int>(std::lround(half.x * 2.0F * viewport.scale)) : image->width,
                       shrink < 1.0F ? static_cast<int>(std::lround(half.y * 2.0F * viewport.scale)) : image->height};
    Sdl().RenderCopy(renderer_, image->texture, nullptr, &dst);
    return;
  }
  const glm::vec2 across = glm::normalize(element.corners[3] - element.corners[0]) * half.x;
  const glm::vec2 up = glm::normalize(element.corners[1] - element.corners[0]) * half.y;
  const std::array<glm::vec2, 4> corners{center - across - up, center - across + up, center + across + up,
                                         center + across - up};
  quads_.DrawTriangles(image->texture, element.color, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
}

void UiPainter::DrawCaret(const std::vector<UiElement>& elements, const Viewport& viewport) {
  const platform::InputField* field = platform::InputField::Focused();
  if (!field) return;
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
    quads_.FillRect({static_cast<int>(std::lround(caret.x)), static_cast<int>(std::lround(caret.y)),
                     static_cast<int>(std::lround(caret.w)), static_cast<int>(std::lround(caret.h))},
                    kCaret);
    return;
  }
}

}  // namespace frontend
