/*
 * Turns a list of UI elements into renderer calls, in list order, and optionally into a record of
 * what was drawn. Draw goes over the list twice: the first pass gathers facts about the whole
 * frame into a FrameState, the second draws each element with the method for its kind, which reads
 * and extends that state. Images whose texture cannot be had end up in DrawShape. Element corners
 * run lower left, upper left, upper right, lower right, in screen units with y upwards; the
 * viewport turns them into window pixels with y downwards. The caret and the final check of blank
 * images come last because they depend on everything drawn before.
 */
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
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// Corners and edges of drawn shapes, and the tallest text line, in game
// pixels.
constexpr float kCornerPixels = 22.0F;
// Multiplied by the viewport's scale before use, like the corner size; DrawShape keeps the result
// at one window pixel or more.
constexpr float kEdgePixels = 5.0F;
// Also limits the height of the caret, so that it does not outgrow the text in a tall field.
constexpr float kMaxTextPixels = 60.0F;

// DrawShape puts these colours in place of the default white; a shape with a colour of its own
// keeps that colour.
constexpr platform::Color kBackdrop{1.0F, 0.953F, 0.863F, 1.0F};
constexpr platform::Color kPanel{1.0F, 1.0F, 1.0F, 1.0F};
constexpr platform::Color kPanelEdge{0.85F, 0.78F, 0.68F, 1.0F};
constexpr platform::Color kButton{0.97F, 0.64F, 0.25F, 1.0F};
constexpr platform::Color kButtonEdge{0.78F, 0.47F, 0.12F, 1.0F};
constexpr platform::Color kField{1.0F, 1.0F, 1.0F, 1.0F};
constexpr platform::Color kFieldEdge{0.55F, 0.55F, 0.6F, 1.0F};
constexpr platform::Color kFocusedFieldEdge{0.25F, 0.55F, 0.9F, 1.0F};
constexpr platform::Color kBarTrack{0.87F, 0.84F, 0.8F, 1.0F};
constexpr platform::Color kBarFill{0.45F, 0.75F, 0.35F, 1.0F};
constexpr platform::Color kCaret{0.2F, 0.2F, 0.2F, 1.0F};

// Scales the colour channels only, so an edge shaded from a see-through fill stays just as
// see-through.
platform::Color Shade(const platform::Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

platform::Color WithAlpha(platform::Color c, float alpha) {
  c.a = alpha;
  return c;
}

// A switched-off widget's colour: mostly grey, lighter, a little see-through.
platform::Color Dimmed(const platform::Color& c) {
  // The weighted sum is the colour's brightness. Each channel then keeps a quarter of itself and
  // takes the rest from a grey between 0.35 and 0.85: white comes out as 0.25 + 0.75 * 0.85 =
  // 0.8875, black as 0.75 * 0.35 = 0.2625, and an alpha of 1 as 0.8.
  const float grey = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
  auto channel = [grey](float value) { return 0.25F * value + 0.75F * (0.35F + 0.5F * grey); };
  return {channel(c.r), channel(c.g), channel(c.b), c.a * 0.8F};
}

// The corners cut from the left to `fill` of the width.
std::array<glm::vec2, 4> FilledCorners(std::array<glm::vec2, 4> c, float fill) {
  // Only the two right-hand corners move, each along its own edge from the left corner, so this
  // also holds for a turned rectangle. With a fill of 0.25, a shape 200 wide keeps its left 50.
  c[2] = c[1] + (c[2] - c[1]) * fill;
  c[3] = c[0] + (c[3] - c[0]) * fill;
  return c;
}

// The corners shrunk about their centre to the aspect `aspect` (w / h).
std::array<glm::vec2, 4> FittedCorners(const std::array<glm::vec2, 4>& c, float aspect) {
  // Working with the edge vectors instead of x and y keeps the rotation of a turned rectangle.
  const glm::vec2 across = c[3] - c[0];
  const glm::vec2 up = c[1] - c[0];
  const float width = glm::length(across);
  const float height = glm::length(up);
  // A rectangle without area or an aspect that is not positive would lead to a division by zero
  // below, so the corners are returned unchanged.
  if (width <= 0.0F || height <= 0.0F || aspect <= 0.0F) return c;
  float sx = 1.0F;
  float sy = 1.0F;
  // Only the side that is too long shrinks, so the result never leaves the old rectangle. A box of
  // 200 x 100 with aspect 1 gets sx = 1 * 100 / 200 = 0.5 and becomes 100 x 100; a box of 100 x
  // 200 gets sy = 0.5 instead.
  if (width / height > aspect) {
    sx = aspect * height / width;
  } else {
    sy = width / (aspect * height);
  }
  // The middle of a diagonal is the centre of the rectangle, turned or not.
  const glm::vec2 center = (c[0] + c[2]) * 0.5F;
  const glm::vec2 halfAcross = across * 0.5F * sx;
  const glm::vec2 halfUp = up * 0.5F * sy;
  return {center - halfAcross - halfUp, center - halfAcross + halfUp, center + halfAcross + halfUp,
          center + halfAcross - halfUp};
}

// The window rectangle around screen corners.
DrawnRect WindowBox(const std::array<glm::vec2, 4>& corners, const Viewport& viewport) {
  // Every corner is compared after conversion, because the vertical flip swaps top and bottom and
  // a turned element can have its extremes at any corner. For a turned element the result is the
  // upright box around it, which is larger than the element.
  glm::vec2 lo = viewport.ToWindow(corners[0]);
  glm::vec2 hi = lo;
  for (const glm::vec2& corner : corners) {
    const glm::vec2 at = viewport.ToWindow(corner);
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The rectangle a recorded thing takes: a text's lines, else its rectangle.
DrawnRect Rect(const DrawnText& text) { return text.ink; }
// One overload for each kind of record lets the generic check at the end of Draw treat texts,
// images and buttons alike.
DrawnRect Rect(const DrawnImage& image) { return image.rect; }
DrawnRect Rect(const DrawnButton& button) { return button.rect; }

DrawnRect FromSdl(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Alpha is left out on purpose: a white shape that is fading still counts as default white, and
// DrawShape carries its alpha over to the replacement colour.
bool IsDefaultWhite(const platform::Color& c) { return c.r >= 1.0F && c.g >= 1.0F && c.b >= 1.0F; }

bool HasClickHandler(const platform::GameObject& object) {
  // The handlers are found through their interface, which does not tell whether they are enabled,
  // so each is cast across to its component. A disabled handler does not make the object a button.
  for (auto* handler : object.GetComponents<platform::IPointerClickHandler>()) {
    if (auto* component = dynamic_cast<platform::Component*>(handler); component && component->IsActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

const platform::InputField* FieldOn(const platform::GameObject& object) {
  const auto* field = object.GetComponent<platform::InputField>();
  return field && field->IsActiveAndEnabled() ? field : nullptr;
}

// The button whose face `object`'s image is: its own, or its parent's when
// the parent has a click handler but no image of its own.
const platform::GameObject* ButtonOfFace(const platform::GameObject& object) {
  // An object that takes clicks itself wins over its parent; otherwise only the direct parent is
  // considered, not ancestors further up.
  if (HasClickHandler(object)) return &object;
  const platform::Transform* parent = object.GetTransform().Parent();
  if (!parent) return nullptr;
  const platform::GameObject& up = parent->GetGameObject();
  // A parent with a graphic of its own already has a face, so this image is then only something
  // lying on it.
  if (!HasClickHandler(up) || up.GetComponent<platform::Graphic>()) return nullptr;
  const auto* own = dynamic_cast<const platform::RectTransform*>(&object.GetTransform());
  const auto* theirs = dynamic_cast<const platform::RectTransform*>(parent);
  if (!own || !theirs) return nullptr;
  const platform::Rect a = own->WorldRect();
  const platform::Rect b = theirs->WorldRect();
  // The image must reach nine tenths of the parent in both directions: on a button of 200 x 60 it
  // needs at least 180 x 54. A small icon inside the button therefore does not pass for its face.
  return a.width >= b.width * 0.9F && a.height >= b.height * 0.9F ? &up : nullptr;
}

bool ShowsText(const platform::GameObject& object) {
  // Disabled and empty texts are passed over, since they leave the button without a visible label
  // and it may still need a caption.
  for (const platform::Text* text : object.GetComponentsInChildren<platform::Text>()) {
    if (text->IsActiveAndEnabled() && !text->GetText().empty()) return true;
  }
  return false;
}

// True when the upright boxes of the two sets of screen corners overlap.
bool CornersOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
  // Taking the extremes of all four corners allows for turned elements. The comparisons are
  // strict, so boxes that merely touch do not overlap.
  const glm::vec2 aLo = glm::min(glm::min(a[0], a[1]), glm::min(a[2], a[3]));
  const glm::vec2 aHi = glm::max(glm::max(a[0], a[1]), glm::max(a[2], a[3]));
  const glm::vec2 bLo = glm::min(glm::min(b[0], b[1]), glm::min(b[2], b[3]));
  const glm::vec2 bHi = glm::max(glm::max(b[0], b[1]), glm::max(b[2], b[3]));
  return aLo.x < bHi.x && bLo.x < aHi.x && aLo.y < bHi.y && bLo.y < aHi.y;
}

}  // namespace

// The renderer and the three helpers are borrowed, not owned, and have to outlive the painter.
UiPainter::UiPainter(SDL_Renderer* renderer, QuadDrawer& quads, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer), quads_(quads), textures_(textures), texts_(texts) {}

void UiPainter::Draw(const std::vector<UiElement>& elements, const Viewport& viewport, bool caret, DrawList* record) {
  FrameState frame;
  frame.viewport = &viewport;
  frame.record = record;
  // The list may already hold things recorded before this call. Remembering the next order number
  // lets the check at the end leave those images alone.
  const int firstOrder = record ? record->next : 0;
  // This pass has to finish before anything is drawn: a button is captioned only if no text or
  // picture covers it, and those usually come later in the list than the button's shape.
  for (const UiElement& element : elements) {
    if (const platform::Text* text = element.AsText(); text && !text->GetText().empty()) {
      frame.textCorners.push_back(element.corners);
    }
    if (const platform::Image* image = element.AsImage(); image && image->GetSprite()) {
      frame.pictures.push_back(element.object);
    } else if (element.AsRawImage() && element.AsRawImage()->GetTexture()) {
      frame.pictures.push_back(element.object);
    }
    for (const platform::Transform* up = element.object->GetTransform().Parent(); up; up = up->Parent()) {
      // Once an ancestor is already in the map, an earlier walk has entered everything above it
      // too, so the climb can stop. The element's own object is not entered here, which is what
      // lets DrawShape recognise a leaf.
      if (!frame.holdsElements.emplace(&up->GetGameObject(), true).second) break;
    }
  }
  for (const UiElement& element : elements) {
    switch (element.kind) {
      case UiElementKind::Image:
        DrawImage(element, frame);
        break;
      case UiElementKind::RawImage:
        DrawRawImage(element, frame);
        break;
      case UiElementKind::Text:
        DrawText(element, frame);
        break;
    }
  }
  // Needs the places of the texts that DrawText has stored, and has to lie on top, so it follows
  // the whole drawing pass.
  if (caret) DrawCaret(elements, frame);
  // A plain shape that other things are drawn over is a panel, not a
  // picture left out.
  if (record) {
    for (DrawnImage& image : record->images) {
      if (!image.blank || image.order < firstOrder) continue;
      // Something counts as lying over the image when it was recorded later and falls within the
      // image's rectangle; one such text, image or button is enough to clear the mark.
      const auto over = [&](const auto& drawn) { return drawn.order > image.order && image.rect.Contains(Rect(drawn), 1.0F); };
      image.blank = std::none_of(record->texts.begin(), record->texts.end(), over) &&
                    std::none_of(record->images.begin(), record->images.end(), over) &&
                    std::none_of(record->buttons.begin(), record->buttons.end(), over);
    }
  }
}

void UiPainter::RecordButton(const UiElement& element, FrameState& frame, bool captioned) {
  // The insertion comes last in the condition, so an object is entered only when it is really
  // going to be recorded. An object that comes by a second time is refused by the set and stays a
  // single button.
  if (!frame.record || !HasClickHandler(*element.object) || !frame.buttons.insert(element.object).second) return;
  DrawnButton button;
  button.object = element.object->Name();
  button.rect = WindowBox(element.corners, *frame.viewport);
  if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&element.object->GetTransform())) {
    const platform::Rect world = rect->WorldRect();
    const glm::vec2 lo = frame.viewport->ToWindow({world.x, world.y + world.height});
    const glm::vec2 hi = frame.viewport->ToWindow({world.x + world.width, world.y});
    // An upright button takes the rectangle of its transform, so a picture fitted or cut inside it
    // does not matter. The top edge is y + height on the screen but the smaller y in the window,
    // hence the pairing of lo and hi. A turned button keeps the box around its corners.
    if (element.IsAxisAligned()) button.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // Without a Selectable the record keeps its default for interactable.
  if (const auto* selectable = element.object->GetComponent<platform::Selectable>()) {
    button.interactable = selectable->IsInteractable();
  }
  button.captioned = captioned;
  frame.record->Add(std::move(button));
}

void UiPainter::DrawImage(const UiElement& element, FrameState& frame) {
  const Viewport& viewport = *frame.viewport;
  const platform::Image& image = *element.AsImage();
  const auto& sprite = image.GetSprite();
  const std::shared_ptr<const platform::Texture> texture = sprite ? sprite->GetTexture() : nullptr;
  // Covers an image without a sprite, a sprite without a texture and a texture the cache cannot
  // supply; all three are drawn as a plain shape.
  if (!texture || !textures_.Get(texture)) {
    DrawShape(element, frame);
    return;
  }
  // Sprite rectangles count rows from the bottom of the texture.
  const platform::SpriteRect& r = sprite->Rect();
  // Turns the bottom-up rows into top-down ones: in a texture 256 high, a sprite at y 0 with
  // height 64 starts at row 256 - (0 + 64) = 192.
  SDL_Rect source{r.x, texture->Height() - (r.y + r.height), r.width, r.height};
  std::array<glm::vec2, 4> corners = element.corners;
  // Fitting comes before the cut by the fill amount, so the fill is a share of the picture as
  // shown, not of the whole box.
  if (image.PreserveAspect() && r.height > 0) {
    corners = FittedCorners(corners, static_cast<float>(r.width) / static_cast<float>(r.height));
  }
  // The smaller of the two limits wins: a full fill amount of 1 in a slider standing at 0.3 gives
  // 0.3.
  const float fill = std::min(image.FillAmount(), element.sliderFill ? element.sliderValue : 1.0F);
  if (fill < 1.0F) {
    corners = FilledCorners(corners, fill);
    // The source is cut by the same share as the corners, so the picture is cropped and not
    // squeezed: 100 texture pixels at a fill of 0.3 leave 30.
    source.w = static_cast<int>(std::lround(static_cast<float>(source.w) * fill));
  }
  if (fill > 0.0F) {
    quads_.DrawPicture(texture, source, corners, element.dimmed ? Dimmed(element.color) : element.color, viewport);
  }
  if (frame.record && fill > 0.0F) {
    DrawnImage drawn{sprite->Name(), WindowBox(corners, viewport), textures_.IsStandIn(texture), element.object->Name()};
    drawn.opaque = element.color.a >= 1.0F && textures_.IsOpaque(texture);
    frame.record->Add(std::move(drawn));
  }
  // Called even when nothing was drawn because the fill is zero, since the object can still be
  // clicked.
  RecordButton(element, frame, false);
}

void UiPainter::DrawRawImage(const UiElement& element, FrameState& frame) {
  const std::shared_ptr<const platform::Texture>& texture = element.AsRawImage()->GetTexture();
  // A picture holder with no picture yet shows nothing.
  if (!texture) return;
  // Unlike a missing texture, one that exists but cannot be made for the renderer leaves a visible
  // shape.
  if (!textures_.Get(texture)) {
    DrawShape(element, frame);
    return;
  }
  quads_.DrawPicture(texture, {0, 0, texture->Width(), texture->Height()}, element.corners,
                     element.dimmed ? Dimmed(element.color) : element.color, *frame.viewport);
  if (frame.record) {
    DrawnImage drawn{texture->Name(), WindowBox(element.corners, *frame.viewport), textures_.IsStandIn(texture),
                     element.object->Name()};
    drawn.opaque = element.color.a >= 1.0F && textures_.IsOpaque(texture);
    frame.record->Add(std::move(drawn));
  }
  RecordButton(element, frame, false);
}

void UiPainter::DrawShape(const UiElement& element, FrameState& frame) {
  const Viewport& viewport = *frame.viewport;
  const auto* image = element.AsImage();
  // A raw image can arrive here from DrawRawImage; it has no fill amount, so it counts as full.
  const float fill = std::min(image ? image->FillAmount() : 1.0F, element.sliderFill ? element.sliderValue : 1.0F);
  const platform::GameObject* buttonObject = ButtonOfFace(*element.object);
  const bool button = buttonObject != nullptr;
  const platform::InputField* field = FieldOn(*element.object);
  const glm::vec2 size = element.Size();
  // Both sides must reach 95 percent of the screen, so a wide bar or a tall column is still a
  // panel.
  const bool backdrop = size.x >= viewport.screen.x * 0.95F && size.y >= viewport.screen.y * 0.95F;
  platform::Color fillColor = element.color;
  platform::Color edgeColor = Shade(element.color, 0.75F);
  const bool white = IsDefaultWhite(element.color);
  // The order of the cases settles overlaps: a field that also takes clicks looks like a field,
  // and a full-screen button looks like a button rather than a backdrop. The backdrop's edge
  // equals its fill, so no frame shows around the screen.
  if (white) {
    if (field) {
      fillColor = WithAlpha(kField, element.color.a);
      edgeColor = WithAlpha(field->IsFocused() ? kFocusedFieldEdge : kFieldEdge, element.color.a);
    } else if (button) {
      fillColor = WithAlpha(kButton, element.color.a), edgeColor = WithAlpha(kButtonEdge, element.color.a);
    } else if (element.sliderFill) {
      fillColor = WithAlpha(kBarFill, element.color.a), edgeColor = WithAlpha(Shade(kBarFill, 0.75F), element.color.a);
    } else if (backdrop) {
      fillColor = WithAlpha(kBackdrop, element.color.a), edgeColor = fillColor;
    } else {
      fillColor = WithAlpha(kPanel, element.color.a), edgeColor = WithAlpha(kPanelEdge, element.color.a);
    }
  }
  // Dimming follows the choice of colours, so a switched-off button is a dimmed orange and not a
  // dimmed white.
  if (element.dimmed) {
    fillColor = Dimmed(fillColor);
    edgeColor = Dimmed(edgeColor);
  }
  // At a scale of 0.5 the edge is 2.5 pixels, rounded to 3; at very small scales rounding would
  // give 0, and the lower limit keeps the outline visible.
  const int edge = std::max(1, static_cast<int>(std::lround(kEdgePixels * viewport.scale)));
  const auto drawRounded = [&](const std::array<glm::vec2, 4>& corners, const platform::Color& inside,
                               const platform::Color& outside) {
    if (IsUpright(corners)) {
      const SDL_Rect dst = WindowRect(corners, viewport);
      const int corner =
          std::min({static_cast<int>(std::lround(kCornerPixels * viewport.scale)), dst.w / 2, dst.h / 2});
      // The corner is held to half of each side so that opposite corners cannot run into each
      // other: a shape of 30 x 16 at scale 1 gets min(22, 15, 8) = 8.
      quads_.DrawRoundedRect(dst, corner, edge, inside, outside);
    } else {
      // A turned shape is drawn as a plain four-cornered area in the inner colour, without
      // rounding or edge.
      quads_.DrawTriangles(nullptr, inside, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
    }
  };
  // A slider's fill lies in its track.
  if (element.sliderFill && white) {
    // The track takes the full, uncut corners and is drawn before the fill, which would otherwise
    // be hidden under it. It appears even when the slider stands at zero.
    drawRounded(element.corners, element.dimmed ? Dimmed(kBarTrack) : WithAlpha(kBarTrack, element.color.a),
                Shade(element.dimmed ? Dimmed(kBarTrack) : WithAlpha(kBarTrack, element.color.a), 0.8F));
  }
  const std::array<glm::vec2, 4> corners = fill < 1.0F ? FilledCorners(element.corners, fill) : element.corners;
  if (fill > 0.0F) drawRounded(corners, fillColor, edgeColor);

  bool captioned = false;
  if (button && !field && !ShowsText(*buttonObject)) {
    // A text over it, or a picture of its own, says what it is.
    const bool covered =
        std::any_of(frame.textCorners.begin(), frame.textCorners.end(),
                    [&](const auto& text) { return CornersOverlap(text, element.corners); }) ||
        std::any_of(frame.pictures.begin(), frame.pictures.end(), [&](const platform::GameObject* picture) {
          // An object whose sprite could not be turned into a texture is in the list of pictures
          // and yet is being drawn as a shape right here, so it cannot stand for its own label.
          if (picture == buttonObject) return false;
          // A picture anywhere below the button in the hierarchy counts, wherever it lies on the
          // screen.
          if (picture->GetTransform().IsChildOf(buttonObject->GetTransform())) return true;
          // A picture laid over it by its parent (a list cell's picture on its button).
          const platform::Transform* parent = buttonObject->GetTransform().Parent();
          const auto* rect = dynamic_cast<const platform::RectTransform*>(&picture->GetTransform());
          // Other pictures count only when they share the button's parent and have their centre on
          // this shape, so a picture from an unrelated part of the screen does not suppress the
          // caption.
          if (!parent || !rect || !picture->GetTransform().IsChildOf(*parent)) return false;
          const glm::vec2 center = rect->WorldRect().Center();
          const glm::vec2 lo = glm::min(element.corners[0], element.corners[2]);
          const glm::vec2 hi = glm::max(element.corners[0], element.corners[2]);
          return center.x >= lo.x && center.x <= hi.x && center.y >= lo.y && center.y <= hi.y;
        });
    if (!covered) {
      DrawCaption(CaptionFromName(buttonObject->Name()), element, frame);
      captioned = true;
    }
  }
  if (frame.record && fill > 0.0F) {
    // A plain white leaf that is no widget, bar or screen stands where a
    // picture belongs.
    const bool blank = white && !button && !field && !element.sliderFill && !backdrop &&
                       !frame.holdsElements.contains(element.object);
    DrawnImage drawn{std::string(), WindowBox(corners, viewport), blank, element.object->Name()};
    // Judged by the colour after dimming, so a dimmed shape is not opaque: an alpha of 1 has
    // become 0.8. A partly filled one is not opaque either.
    drawn.opaque = fill >= 1.0F && fillColor.a >= 1.0F;
    frame.record->Add(std::move(drawn));
  }
  RecordButton(element, frame, captioned);
}

void UiPainter::DrawCaption(const std::string& caption, const UiElement& element, FrameState& frame) {
  const Viewport& viewport = *frame.viewport;
  platform::Color color = WithAlpha(platform::Text::kDefaultColor, element.color.a);
  if (element.dimmed) color = Dimmed(color);
  // Leaves a margin inside the button: 200 x 60 at scale 1.5 gives a caption box of 255 x 63
  // window pixels.
  const glm::vec2 size = element.Size() * viewport.scale * glm::vec2(0.85F, 0.7F);
  const TextImage* image = texts_.Layout(caption, size, static_cast<int>(kMaxTextPixels * viewport.scale));
  if (!image) return;
  // The 1 in the list keeps short captions from being enlarged. A layout of 300 x 50 in a box of
  // 255 x 63 gets min(1, 0.85, 1.26) = 0.85.
  const float shrink = std::min({1.0F, size.x / static_cast<float>(image->width), size.y / static_cast<float>(image->height)});
  const glm::vec2 center = viewport.ToWindow(element.Center());
  Tint(image->texture, color);
  const SDL_Rect dst{static_cast<int>(std::lround(center.x - image->width * shrink * 0.5F)),
                     static_cast<int>(std::lround(center.y - image->height * shrink * 0.5F)),
                     static_cast<int>(std::lround(image->width * shrink)),
                     static_cast<int>(std::lround(image->height * shrink))};
  Sdl().RenderCopy(renderer_, image->texture, nullptr, &dst);
  if (frame.record) {
    const glm::vec2 half = size * 0.5F;
    // The record holds both the box the caption had to fit and the smaller rectangle its lines
    // really take.
    frame.record->Add(DrawnText{caption, image->layout.lines, {center.x - half.x, center.y - half.y, size.x, size.y},
                                FromSdl(dst), element.object->Name()});
  }
}

void UiPainter::DrawText(const UiElement& element, FrameState& frame) {
  const Viewport& viewport = *frame.viewport;
  // The tags are removed before layout, so they take up no room and do not appear in the recorded
  // text either.
  const std::string text = StripColorTags(element.AsText()->GetText());
  // Edge lengths give the text's own width and height even when it is turned; the upright box
  // around it would be too large.
  const glm::vec2 box(glm::length(element.corners[3] - element.corners[0]) * viewport.scale,
                      glm::length(element.corners[1] - element.corners[0]) * viewport.scale);
  const TextImage* image = texts_.Layout(text, box, static_cast<int>(kMaxTextPixels * viewport.scale));
  if (!image) return;
  const platform::Color color = element.dimmed ? Dimmed(element.color) : element.color;
  // Centred in the box; a text that is still larger than its box at the
  // smallest size (one long word) is shrunk.
  const float shrink = std::min({1.0F, box.x / static_cast<float>(image->width), box.y / static_cast<float>(image->height)});
  // Back in screen units, because the centre is too: an image 120 x 40 at scale 2 without
  // shrinking gives a half size of 30 x 10.
  const glm::vec2 half = glm::vec2(image->width, image->height) * (0.5F * shrink / viewport.scale);
  const glm::vec2 center = element.Center();
  DrawnRect ink;
  if (element.IsAxisAligned()) {
    Tint(image->texture, color);
    // Plus half.y is the top edge on the screen. Below, an unshrunk text takes its size straight
    // from the image, as going through the scale and back could round it a pixel off and cause
    // scaling.
    const glm::vec2 upperLeft = viewport.ToWindow(center + glm::vec2(-half.x, half.y));
    // Whole pixels: a text drawn at its own size is a plain copy.
    const SDL_Rect dst{static_cast<int>(std::lround(upperLeft.x)), static_cast<int>(std::lround(upperLeft.y)),
                       shrink < 1.0F ? static_cast<int>(std::lround(half.x * 2.0F * viewport.scale)) : image->width,
                       shrink < 1.0F ? static_cast<int>(std::lround(half.y * 2.0F * viewport.scale)) : image->height};
    Sdl().RenderCopy(renderer_, image->texture, nullptr, &dst);
    ink = FromSdl(dst);
  } else {
    // The directions come from the element's edges and the lengths from the laid-out text, so the
    // text turns with its element without being stretched to it.
    const glm::vec2 across = glm::normalize(element.corners[3] - element.corners[0]) * half.x;
    const glm::vec2 up = glm::normalize(element.corners[1] - element.corners[0]) * half.y;
    const std::array<glm::vec2, 4> corners{center - across - up, center - across + up, center + across + up,
                                           center + across - up};
    quads_.DrawTriangles(image->texture, color, corners, {0.0F, 0.0F, 1.0F, 1.0F}, viewport);
    ink = WindowBox(corners, viewport);
  }
  // DrawCaret looks this up to find the end of the typed text. A text without a layout has
  // returned above and leaves no entry.
  frame.ink[element.graphic] = ink;
  if (frame.record) {
    frame.record->Add(DrawnText{text, image->layout.lines, WindowBox(element.corners, viewport), ink, element.object->Name()});
  }
}

void UiPainter::DrawCaret(const std::vector<UiElement>& elements, FrameState& frame) {
  const Viewport& viewport = *frame.viewport;
  const platform::InputField* field = platform::InputField::Focused();
  if (!field) return;
  const platform::Graphic* shown = field->TextComponent();
  for (const UiElement& element : elements) {
    // Looks for the element that shows the field's text; a field without a text component falls
    // back on an element of the field's own object. The first match is used and the search ends
    // there.
    if (element.graphic != shown && !(shown == nullptr && element.object == &field->GetGameObject())) continue;
    const DrawnRect box = WindowBox(element.corners, viewport);
    // A box 40 pixels high at scale 1 gets a caret of 28; one of 120 would get 84 and is held to
    // 60.
    const float height = std::min(box.height * 0.7F, kMaxTextPixels * viewport.scale);
    const float width = std::max(1.0F, 3.0F * viewport.scale);
    // After the typed text; in the middle of the field while it is empty.
    float x = box.x + box.width * 0.5F;
    float middle = box.y + box.height * 0.5F;
    // Both conditions are needed: the text element must have been drawn this frame and the field
    // must hold text. Otherwise the caret stays in the middle of the box.
    if (const auto ink = frame.ink.find(element.graphic); ink != frame.ink.end() && !field->GetText().empty()) {
      x = ink->second.Right() + 2.0F * viewport.scale;
      middle = ink->second.y + ink->second.height * 0.5F;
    }
    const SDL_Rect caret{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(middle - height * 0.5F)),
                         static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    quads_.FillRect(caret, kCaret);
    if (frame.record) frame.record->caret = FromSdl(caret);
    return;
  }
}

}  // namespace frontend
