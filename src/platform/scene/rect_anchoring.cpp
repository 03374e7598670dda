#include "platform/scene/rect_anchoring.h"

#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

void Collect(const Transform& t, AnchoredRects& out) {
  const auto* rect = dynamic_cast<const RectTransform*>(&t);
  if (!rect) return;
  out.emplace_back(const_cast<RectTransform*>(rect), rect->AnchoredPosition());
  for (Transform* child : t.Children()) Collect(*child, out);
}

}  // namespace

AnchoredRects CollectAnchoredRects(const Transform& root) {
  AnchoredRects rects;
  Collect(root, rects);
  return rects;
}

void RestoreAnchoredRects(const AnchoredRects& rects) {
  for (const auto& [rect, position] : rects) rect->SetAnchoredPosition(position);
}

}  // namespace platform
