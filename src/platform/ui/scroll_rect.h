#pragma once
// A scroll view: a viewport rectangle that shows part of a larger content
// rectangle. The content is scrolled by position (SetContentOffset, the
// normalized positions) or by dragging: a press on the scroll view (or on
// anything below it that does not take presses itself) followed by pointer
// moves drags the content with the pointer until the release.
//
// The content is expected anchored and pivoted at the viewport's top left:
// an offset of (0, 0) shows its top left corner; the offset grows rightwards
// in x and downwards in y, and is kept between 0 and the content's size
// minus the viewport's (0 when the content is smaller).

#include <glm/vec2.hpp>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect>, public IPointerDownHandler, public IPointerUpHandler {
 public:
  ScrollRect() = default;
  // A copy keeps the settings (its viewport and content are re-found when it
  // wakes: the children of the same names), not the drag or subscribers.
  ScrollRect(const ScrollRect& other);

  // The viewport; the object's own rect transform when not set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }

  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }

  // How far the content is scrolled (x right, y down), in viewport units.
  glm::vec2 ContentOffset() const { return offset_; }
  // Clamped to [0, MaxOffset()] on the axes that scroll; the others stay 0.
  void SetContentOffset(const glm::vec2& offset);
  // The largest offset on each axis: content size minus viewport size, or 0.
  glm::vec2 MaxOffset() const;
  // Re-applies the clamped offset after the content or viewport changed size.
  void Refresh() { SetContentOffset(offset_); }

  // 1 at the top, 0 at the bottom (1 when nothing can scroll).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // 0 at the left, 1 at the right.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  // The offset, after every change.
  Observable<glm::vec2> OnValueChanged() const { return valueChanged_.AsObservable(); }
  bool IsDragging() const { return dragging_; }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;

 protected:
  void Update() override;
  void OnDisable() override { dragging_ = false; }

 private:
  void DragTo(const glm::vec2& screenPoint);

  ObjectRef<RectTransform> viewport_;
  ObjectRef<RectTransform> content_;
  bool vertical_ = true;
  bool horizontal_ = false;
  glm::vec2 offset_{0.0F, 0.0F};
  bool dragging_ = false;
  glm::vec2 lastPointer_{0.0F, 0.0F};
  Subject<glm::vec2> valueChanged_;
};

}  // namespace platform
