/*
 * Works out sizes and positions for column, row and grid layouts. The groups share Children, which
 * picks the rectangles that take part, and ChildSize, which measures them, so the preferred size
 * and the placement rest on the same figures. LateUpdate compares the current children and sizes
 * with those of the last layout and asks LayoutRebuilder for a rebuild when they differ. Positions
 * are counted down from the group's top left corner and turned into anchored positions, where y
 * grows upwards.
 */
#include "platform/ui/layout/layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/layout/layout_element_component.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* LayoutGroup::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void LayoutGroup::LateUpdate() {
  const auto placed = [this] {
    std::vector<std::pair<const RectTransform*, glm::vec2>> children;
    for (RectTransform* child : Children()) children.emplace_back(child, glm::vec2(ChildSize(*child, 0), ChildSize(*child, 1)));
    return children;
  };
  RectTransform* rect = GetRectTransform();
  // The lists are compared in order, so a changed sibling order counts as a change too. The stored
  // pointers are only compared, never followed, so they may outlive their children.
  if (!rect || placed() == laidOut_) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  // Measured again because the rebuild itself may resize children; keeping the earlier sizes would
  // set off another rebuild next frame.
  laidOut_ = placed();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : GetTransform().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->GetGameObject().ActiveSelf()) continue;
    const LayoutElement* element = rect->GetGameObject().GetComponent<LayoutElement>();
    if (element && element->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  return children;
}

float LayoutGroup::ChildSize(RectTransform& child, int axis) const {
  const bool controlled = axis == 0 ? controlWidth_ : controlHeight_;
  if (controlled) {
    // A child without a layout element falls through to its rectangle's size, even on a controlled
    // axis.
    if (auto* element = child.GetGameObject().GetComponent<ILayoutElement>()) {
      return axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
    }
  }
  const Rect rect = child.GetRect();
  return axis == 0 ? rect.width : rect.height;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) const {
  // With both anchors on the parent's top left corner, the size delta is the size itself and the
  // position is an offset from that corner.
  child.SetAnchorMin({0.0F, 1.0F});
  child.SetAnchorMax({0.0F, 1.0F});
  const glm::vec2 pivot = child.Pivot();
  const glm::vec2 size{controlWidth_ ? width : child.GetRect().width, controlHeight_ ? height : child.GetRect().height};
  child.SetSizeDelta(size);
  // The anchored position refers to the pivot, not the corner: a 100 x 40 child with a centred
  // pivot, placed at (10, 20), gets (60, -40).
  child.SetAnchoredPosition({x + pivot.x * size.x, -y - (1.0F - pivot.y) * size.y});
}

// [SECTION] Vertical

float VerticalLayoutGroup::PreferredWidth() const {
  float widest = 0.0F;
  for (RectTransform* child : Children()) widest = std::max(widest, ChildSize(*child, 0));
  return Padding().left + Padding().right + widest;
}

float VerticalLayoutGroup::PreferredHeight() const {
  const auto children = Children();
  float total = Padding().top + Padding().bottom;
  for (RectTransform* child : children) total += ChildSize(*child, 1);
  // Gaps lie only between children: heights 20 and 30, spacing 4 and padding 5 above and below
  // give 64.
  if (children.size() > 1) total += Spacing() * static_cast<float>(children.size() - 1);
  return total;
}

// Sets both axes in this one pass, so the horizontal pass has nothing to do. With the same figures
// the children start at 5 and 29.
void VerticalLayoutGroup::SetLayoutVertical() {
  float y = Padding().top;
  for (RectTransform* child : Children()) {
    const float height = ChildSize(*child, 1);
    Place(*child, Padding().left, y, ChildSize(*child, 0), height);
    y += height + Spacing();
  }
}

// [SECTION] Horizontal

float HorizontalLayoutGroup::PreferredWidth() const {
  const auto children = Children();
  float total = Padding().left + Padding().right;
  for (RectTransform* child : children) total += ChildSize(*child, 0);
  if (children.size() > 1) total += Spacing() * static_cast<float>(children.size() - 1);
  return total;
}

float HorizontalLayoutGroup::PreferredHeight() const {
  float tallest = 0.0F;
  for (RectTransform* child : Children()) tallest = std::max(tallest, ChildSize(*child, 1));
  return Padding().top + Padding().bottom + tallest;
}

// Mirrors the column: both axes are set here, and the vertical pass is empty.
void HorizontalLayoutGroup::SetLayoutHorizontal() {
  float x = Padding().left;
  for (RectTransform* child : Children()) {
    const float width = ChildSize(*child, 0);
    Place(*child, x, Padding().top, width, ChildSize(*child, 1));
    x += width + Spacing();
  }
}

// [SECTION] Grid

int GridLayoutGroup::ColumnCount() const {
  if (ConstraintCount() > 0) return ConstraintCount();
  const RectTransform* rect = GetRectTransform();
  const float inner = (rect ? rect->GetRect().width : 0.0F) - Padding().left - Padding().right;
  // The last column needs no gap after it, so one spacing is added to the width before dividing:
  // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((inner + cellSpacing_.x) / (cellSize_.x + cellSpacing_.x)));
  // At least one column, since the row and column sums divide by this count.
  return std::max(1, fit);
}

float GridLayoutGroup::PreferredWidth() const {
  const int count = static_cast<int>(Children().size());
  // Columns that stay empty are not counted: a fixed count of 5 with 3 children is 3 wide. An
  // empty grid still reports one cell.
  const int columns = std::min(ColumnCount(), std::max(count, 1));
  return Padding().left + Padding().right + static_cast<float>(columns) * cellSize_.x +
         static_cast<float>(columns - 1) * cellSpacing_.x;
}

float GridLayoutGroup::PreferredHeight() const {
  const int count = static_cast<int>(Children().size());
  const int columns = ColumnCount();
  // Rounds up, so a part-filled row counts: 7 children in 3 columns take 3 rows.
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  return Padding().top + Padding().bottom + static_cast<float>(rows) * cellSize_.y +
         static_cast<float>(std::max(rows - 1, 0)) * cellSpacing_.y;
}

void GridLayoutGroup::SetLayoutVertical() {
  const int columns = ColumnCount();
  int index = 0;
  for (RectTransform* child : Children()) {
    // In 3 columns the fifth child, index 4, lands in column 1 of row 1.
    const int column = index % columns;
    const int row = index / columns;
    child->SetAnchorMin({0.0F, 1.0F});
    child->SetAnchorMax({0.0F, 1.0F});
    // Each child takes the cell size, whatever the group's width and height control flags say, so
    // Place is not used here.
    child->SetSizeDelta(cellSize_);
    const glm::vec2 pivot = child->Pivot();
    child->SetAnchoredPosition({Padding().left + static_cast<float>(column) * (cellSize_.x + cellSpacing_.x) +
                                    pivot.x * cellSize_.x,
                                -Padding().top - static_cast<float>(row) * (cellSize_.y + cellSpacing_.y) -
                                    (1.0F - pivot.y) * cellSize_.y});
    ++index;
  }
}

}  // namespace platform
