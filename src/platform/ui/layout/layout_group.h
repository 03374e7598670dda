#pragma once
// Layout groups: components that place and size their children's rectangles
// in a column, a row or a grid, and report the preferred size of the whole
// (padding and spacing included). A child's size is its preferred size when
// it is a layout element and the group controls that axis, else its own
// rectangle's size. Children that are inactive are left out.
//
// A group lays its children out again by itself, in the late update of a
// frame in which the children it places changed since it last did (one came,
// went, or changed its size), as the engine's groups follow their children.

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/layout/layout_element.h"

namespace platform {

class RectTransform;

struct RectOffset {
  float left = 0.0F;
  float right = 0.0F;
  float top = 0.0F;
  float bottom = 0.0F;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Whether the group sets its children's width / height.
  bool ChildControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool control) { controlWidth_ = control; }
  bool ChildControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool control) { controlHeight_ = control; }

  // The rect transform of the group's object (null for a plain transform).
  RectTransform* GetRectTransform() const;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  void LateUpdate() override;

  // The active children's rect transforms, in sibling order.
  std::vector<RectTransform*> Children() const;
  // A child's size on one axis (0 horizontal, 1 vertical).
  float ChildSize(RectTransform& child, int axis) const;
  // Places `child` with its top left corner at (x, y) below the group's top
  // left corner, `width` x `height` when the group controls those axes.
  void Place(RectTransform& child, float x, float y, float width, float height) const;

 private:
  RectOffset padding_;
  float spacing_ = 0.0F;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  // The children placed at the last layout, with their sizes.
  std::vector<std::pair<const RectTransform*, glm::vec2>> laidOut_;
};

// Children top down.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
 public:
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;
};

// Children left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
 public:
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}
};

// Cells of one size in rows, left to right then top down; with a fixed
// column count, or as many columns as fit the group's width.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  const glm::vec2& CellSize() const { return cellSize_; }
  void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
  const glm::vec2& CellSpacing() const { return cellSpacing_; }
  void SetCellSpacing(const glm::vec2& spacing) { cellSpacing_ = spacing; }
  // 0: as many columns as fit.
  int ConstraintCount() const { return columns_; }
  void SetConstraintCount(int columns) { columns_ = columns < 0 ? 0 : columns; }

  int ColumnCount() const;
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;

 private:
  glm::vec2 cellSize_{100.0F, 100.0F};
  glm::vec2 cellSpacing_{0.0F, 0.0F};
  int columns_ = 0;
};

}  // namespace platform
