#pragma once
// The placement of a UI object: a rectangle laid out inside the parent's
// rectangle by anchors, a pivot, an anchored position and a size delta.
//
//   anchors   fractions of the parent rectangle (min = lower left corner,
//             max = upper right); equal anchors pin a point, different ones
//             stretch the rectangle with the parent;
//   size      (anchorMax - anchorMin) * parent size + sizeDelta;
//   pivot     the point of the own rectangle (as fractions of its size) that
//             sits at the anchor reference point plus the anchored position;
//             it is the origin of the local space.
//
// The local position (x, y) of the Transform is kept in step: it is the pivot's
// place in the parent's space. Changing the anchors, the pivot, the size delta
// or the anchored position keeps the anchored positions of this object and of
// its rect-transform descendants, as the layout would. A parent that is not a
// rect transform counts as a zero-size rectangle at its origin.

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/rect.h"
#include "platform/scene/game_object.h"

namespace platform {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Cloneable<RectTransform, Transform> {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  const glm::vec2& AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(const glm::vec2& anchor);
  const glm::vec2& AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(const glm::vec2& anchor);
  const glm::vec2& Pivot() const { return pivot_; }
  void SetPivot(const glm::vec2& pivot);
  const glm::vec2& SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const glm::vec2& sizeDelta);
  // Anchors at the parent's corners with no size delta: the rectangle
  // covers its parent (a full-screen view, a UI root).
  void StretchToParent();

  // The pivot's offset from the anchor reference point (derived from the
  // local position, so moving the Transform moves it too).
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const glm::vec2& position);

  // The own rectangle in local space (the pivot at the origin).
  Rect GetRect() const;
  // The rectangle in the parent's space.
  Rect RectInParent() const;
  // The corners in world (canvas) space: lower left, upper left, upper right,
  // lower right. They follow rotation and scale of the chain.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The axis-aligned box around the world corners.
  Rect WorldRect() const;
  // True when the world point, taken into local space, lies in the rectangle
  // (edges included). Works for rotated and scaled rectangles.
  bool ContainsWorldPoint(const glm::vec2& world) const;
  // The same with the object's local-to-world matrix already at hand.
  bool ContainsWorldPoint(const glm::vec2& world, const glm::mat4& localToWorld) const;

  // Makes the rectangle `size` long on `axis` under the current anchors (the
  // size delta absorbs the difference); the anchored position is kept.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The parent's rectangle in the parent's space (zero for a non-rect parent
  // or a root).
  Rect ParentRect() const;

 private:
  // The point of the parent's space that the anchored position starts from.
  glm::vec2 AnchorReference() const;
  // Applies a change to the layout fields, keeping the anchored positions of
  // this object and of its rect-transform descendants.
  template <class F>
  void KeepingAnchoredPositions(F&& change);

  glm::vec2 anchorMin_{0.5F, 0.5F};
  glm::vec2 anchorMax_{0.5F, 0.5F};
  glm::vec2 pivot_{0.5F, 0.5F};
  glm::vec2 sizeDelta_{100.0F, 100.0F};
};

}  // namespace platform
