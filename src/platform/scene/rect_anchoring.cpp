/*
 * Records the anchored positions in a subtree of rectangles and writes them back later through raw
 * pointers, so the rectangles must outlive the list.
 */
#include "platform/scene/rect_anchoring.h"

#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

void CollectRectsInto(const Transform& t, AnchoredRects& out) {
  const auto* rect = dynamic_cast<const RectTransform*>(&t);
  // A plain transform ends the descent, so rectangles below it are not recorded.
  if (!rect) return;
  out.emplace_back(const_cast<RectTransform*>(rect), rect->AnchoredPosition());
  for (Transform* child : t.Children()) CollectRectsInto(*child, out);
}

}  // namespace

AnchoredRects CollectAnchoredRects(const Transform& root) {
  AnchoredRects rects;
  CollectRectsInto(root, rects);
  return rects;
}

void RestoreAnchoredRects(const AnchoredRects& rects) {
  for (const auto& [rect, position] : rects) rect->SetAnchoredPosition(position);
}

}  // namespace platform
