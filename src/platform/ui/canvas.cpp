/*
 * Keeps the list of awake canvases and fits root canvases to the screen. The setters that affect
 * the fit end in FitToScreen, which takes its scale from ScaleFactor and overwrites the rect
 * transform, so values set by hand on a root last only until the next fit. Parent canvases are
 * searched for on each call and not cached, so reparenting needs no update.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log_console.h"
#include "platform/rendering/sorting_layer.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

Canvas* ParentCanvas(const Canvas& canvas) {
  for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* parent = t->GetGameObject().GetComponent<Canvas>()) return parent;
  }
  return nullptr;
}

std::vector<Canvas*>& CanvasRegistry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::AwakeCanvases() { return CanvasRegistry(); }

// Covers a canvas that goes away without OnDestroy; erasing a pointer that is not listed does
// nothing.
Canvas::~Canvas() { std::erase(CanvasRegistry(), this); }

void Canvas::Awake() {
  CanvasRegistry().push_back(this);
  FitToScreen();
}

void Canvas::OnDestroy() { std::erase(CanvasRegistry(), this); }

int Canvas::EffectiveSortingOrder() const {
  const Canvas* canvas = this;
  while (canvas) {
    const Canvas* parent = ParentCanvas(*canvas);
    // The nearest canvas that overrides sorting decides, or else the root: under a root of order
    // 5, an overriding child of 10 gives 10 to a plain canvas inside it.
    if (!parent || canvas->overrideSorting_) return canvas->sortingOrder_;
    canvas = parent;
  }
  return sortingOrder_;
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Canvas::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToID(name); }

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
  Canvas* canvas = this;
  while (Canvas* parent = ParentCanvas(*canvas)) canvas = parent;
  return *canvas;
}

void Canvas::SetReferenceResolution(const glm::vec2& resolution) {
  referenceResolution_ = resolution;
  FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0F, 1.0F);
  FitToScreen();
}

void Canvas::SetScreenSize(const glm::vec2& pixels) {
  screenSize_ = pixels;
  FitToScreen();
}

float Canvas::ScaleFactor() const {
  if (referenceResolution_.x <= 0.0F || referenceResolution_.y <= 0.0F || screenSize_.x <= 0.0F ||
      screenSize_.y <= 0.0F) {
    return 1.0F;
  }
  // Blending logarithms treats doubling and halving alike: width ratio 2 and height ratio 0.5 at
  // match 0.5 give 1, where a plain average gives 1.25. The check above keeps the logarithms
  // finite.
  const float byWidth = std::log2(screenSize_.x / referenceResolution_.x);
  const float byHeight = std::log2(screenSize_.y / referenceResolution_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

void Canvas::FitToScreen() {
  if (!IsRootCanvas()) return;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) {
    LogConsole::Instance().Warning("Canvas on " + GetGameObject().Name() +
                                   " has no rect transform; its UI cannot be placed");
    return;
  }
  const float scale = ScaleFactor();
  rect->SetLocalScale({scale, scale, 1.0F});
  rect->SetAnchorMin({0.0F, 0.0F});
  rect->SetAnchorMax({0.0F, 0.0F});
  rect->SetPivot({0.5F, 0.5F});
  // With both anchors on one point the size delta is the whole size. Dividing by the scale cancels
  // the local scale, so a 2160 pixel width at scale 2 becomes 1080 units.
  rect->SetSizeDelta(screenSize_ / scale);
  rect->SetLocalRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  // The pivot is the centre, so half the screen size puts the lower left corner on the origin.
  rect->SetLocalPosition({screenSize_.x * 0.5F, screenSize_.y * 0.5F, 0.0F});
}

}  // namespace platform
