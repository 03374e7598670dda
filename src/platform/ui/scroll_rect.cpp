#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform {

ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable(other), vertical_(other.vertical_), horizontal_(other.horizontal_) {}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return dynamic_cast<RectTransform*>(&GetTransform());
}

glm::vec2 ScrollRect::MaxOffset() const {
  RectTransform* viewport = Viewport();
  RectTransform* content = Content();
  if (!viewport || !content) return {0.0F, 0.0F};
  const Rect view = viewport->GetRect();
  const Rect inner = content->GetRect();
  return {std::max(0.0F, inner.width - view.width), std::max(0.0F, inner.height - view.height)};
}

void ScrollRect::SetContentOffset(const glm::vec2& offset) {
  const glm::vec2 limit = MaxOffset();
  glm::vec2 clamped{horizontal_ ? std::clamp(offset.x, 0.0F, limit.x) : 0.0F,
                    vertical_ ? std::clamp(offset.y, 0.0F, limit.y) : 0.0F};
  const bool changed = clamped != offset_;
  offset_ = clamped;
  if (RectTransform* content = Content()) content->SetAnchoredPosition({-offset_.x, offset_.y});
  if (changed) valueChanged_.OnNext(offset_);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float limit = MaxOffset().y;
  return limit <= 0.0F ? 1.0F : 1.0F - offset_.y / limit;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetContentOffset({offset_.x, (1.0F - std::clamp(value, 0.0F, 1.0F)) * MaxOffset().y});
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const float limit = MaxOffset().x;
  return limit <= 0.0F ? 0.0F : offset_.x / limit;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetContentOffset({std::clamp(value, 0.0F, 1.0F) * MaxOffset().x, offset_.y});
}

void ScrollRect::OnPointerDown(const PointerEventData& eventData) {
  dragging_ = true;
  lastPointer_ = eventData.position;
}

void ScrollRect::OnPointerUp(const PointerEventData& eventData) {
  if (dragging_) DragTo(eventData.position);
  dragging_ = false;
}

void ScrollRect::Update() {
  if (!dragging_) return;
  EventSystem* events = EventSystem::Current();
  if (!events || !events->IsPointerPressed()) {
    dragging_ = false;
    return;
  }
  DragTo(events->PointerPosition());
}

void ScrollRect::DragTo(const glm::vec2& screenPoint) {
  RectTransform* viewport = Viewport();
  if (!viewport || screenPoint == lastPointer_) return;
  // Screen pixels are world units of a root canvas; the viewport's local
  // space is the content's.
  const glm::vec3 from = viewport->InverseTransformPoint({lastPointer_, 0.0F});
  const glm::vec3 to = viewport->InverseTransformPoint({screenPoint, 0.0F});
  lastPointer_ = screenPoint;
  // Moving the pointer up pulls the content up: it scrolls down.
  SetContentOffset({offset_.x - (to.x - from.x), offset_.y + (to.y - from.y)});
}

}  // namespace platform
