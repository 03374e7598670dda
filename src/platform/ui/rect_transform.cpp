/*
 * Works out where a UI rectangle lies from its anchors, pivot, size delta and parent, and keeps
 * the stored local position in step. The resulting size is not stored: GetRect asks the parent's
 * GetRect and so climbs the chain on each call. The anchor, pivot and size setters go through
 * KeepingAnchoredPositions, which records the subtree's offsets, applies the change and writes new
 * local positions. World queries take the rectangle out through the object's matrix, or a point
 * back through its inverse.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The walk stops at a child that is not a rect transform: rectangles below it see a zero-size
// parent, so a change above cannot move their anchor reference.
void CollectRectTree(RectTransform& root, std::vector<RectTransform*>& out) {
  out.push_back(&root);
  for (Transform* child : root.Children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) CollectRectTree(*rect, out);
  }
}

}  // namespace

template <class F>
void RectTransform::KeepingAnchoredPositions(F&& change) {
  std::vector<RectTransform*> tree;
  CollectRectTree(*this, tree);
  std::vector<glm::vec2> anchored;
  anchored.reserve(tree.size());
  // The offsets are derived from the current fields, so they must be read before the change is
  // applied.
  for (RectTransform* rect : tree) anchored.push_back(rect->AnchoredPosition());
  change();
  MarkSubtreeChanged();
  for (std::size_t i = 0; i < tree.size(); ++i) {
    RectTransform& rect = *tree[i];
    // The reference depends on rectangles and anchors, not on local positions, so the order in
    // which the tree is rewritten does not matter.
    const glm::vec2 local = rect.AnchorReference() + anchored[i];
    rect.SetLocalPosition({local.x, local.y, rect.LocalPosition().z});
  }
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
  KeepingAnchoredPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
  KeepingAnchoredPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
  KeepingAnchoredPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
  KeepingAnchoredPositions([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::StretchToParent() {
  SetAnchorMin({0.0F, 0.0F});
  SetAnchorMax({1.0F, 1.0F});
  SetSizeDelta({0.0F, 0.0F});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const int i = static_cast<int>(axis);
  const float parentSize = ParentRect().Size()[i];
  glm::vec2 delta = sizeDelta_;
  // With a parent 200 wide and anchors 0 and 0.5, the stretch gives 100, so a size of 80 needs a
  // delta of -20.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const {
  if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
  return {};
}

glm::vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const glm::vec2 low = parent.Min() + anchorMin_ * parent.Size();
  const glm::vec2 high = parent.Min() + anchorMax_ * parent.Size();
  // The pivot picks the point between the two anchors. For a parent from -100 to 100 and anchors
  // 0.25 and 0.75, low is -50 and high 50; pivot 0 gives -50, pivot 0.5 gives 0.
  return low + (high - low) * pivot_;
}

glm::vec2 RectTransform::AnchoredPosition() const {
  return glm::vec2(LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
  // Children are laid out relative to this rectangle, which does not move in
  // its own space: only the own local position changes.
  const glm::vec2 local = AnchorReference() + position;
  SetLocalPosition({local.x, local.y, LocalPosition().z});
}

Rect RectTransform::GetRect() const {
  const glm::vec2 size = (anchorMax_ - anchorMin_) * ParentRect().Size() + sizeDelta_;
  // Pivot (0.5, 1) and size 100 by 40 give x -50 and y -40, so the top edge is at 0.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::RectInParent() const {
  const Rect own = GetRect();
  const glm::vec2 origin(LocalPosition());
  return {own.x + origin.x, own.y + origin.y, own.width, own.height};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = GetRect();
  const glm::mat4 m = LocalToWorldMatrix();
  const glm::vec2 local[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
  std::array<glm::vec3, 4> corners{};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0F, 1.0F));
  return corners;
}

Rect RectTransform::WorldRect() const {
  const auto corners = GetWorldCorners();
  glm::vec2 low(std::numeric_limits<float>::max());
  // This must be lowest(), as min() is the smallest positive normal float and would be wrong for
  // corners that are all negative.
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const auto& c : corners) {
    low = glm::min(low, glm::vec2(c));
    high = glm::max(high, glm::vec2(c));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& world) const {
  return ContainsWorldPoint(world, LocalToWorldMatrix());
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& world, const glm::mat4& localToWorld) const {
  // A scale of zero collapses the rectangle: nothing lies in it.
  if (glm::determinant(localToWorld) == 0.0F) return false;
  // The point is taken at world z 0, and its local z is dropped before the test.
  const glm::vec4 local = glm::inverse(localToWorld) * glm::vec4(world, 0.0F, 1.0F);
  return GetRect().Contains(glm::vec2(local));
}

}  // namespace platform
