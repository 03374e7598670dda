#pragma once
// The parameters of a virtualised scroll list: where the item objects live
// (the content of the list's scroll view), the size an item takes when
// nothing else says, and the gap between items. List parameters add the one
// item template; grid parameters the cell template and the cells per row.

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class IScrollListAdapter;

class BaseParams {
 public:
  virtual ~BaseParams() = default;

  // The parent of the item objects; the scroll view's content.
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The height of an item whose size was not requested otherwise.
  float DefaultItemSize() const { return defaultItemSize_; }
  void SetDefaultItemSize(float size) { defaultItemSize_ = size; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

  // Once, when the adapter initialises; subclasses call the base.
  virtual void InitIfNeeded(IScrollListAdapter& adapter);
  bool IsInitialized() const { return initialized_; }

  // Throws std::invalid_argument when a template's rectangle has no usable
  // width or height (an item of size 0 could never be laid out).
  static void AssertValidWidthHeight(const GameObject& itemTemplate);

 private:
  ObjectRef<RectTransform> content_;
  float defaultItemSize_ = 100.0F;
  float spacing_ = 0.0F;
  bool initialized_ = false;
};

class ListParams : public BaseParams {
 public:
  // The one item template of the list.
  const GameObject* ItemPrefab() const { return itemPrefab_.Get(); }
  void SetItemPrefab(const GameObject* itemTemplate) { itemPrefab_ = itemTemplate; }

 private:
  ObjectRef<const GameObject> itemPrefab_;
};

class GridParams : public BaseParams {
 public:
  const GameObject* CellPrefab() const { return cellPrefab_.Get(); }
  void SetCellPrefab(const GameObject* cellTemplate) { cellPrefab_ = cellTemplate; }
  // Cells per row (at least 1).
  int CellsPerLine() const { return cellsPerLine_; }
  void SetCellsPerLine(int cells) { cellsPerLine_ = cells < 1 ? 1 : cells; }

 private:
  ObjectRef<const GameObject> cellPrefab_;
  int cellsPerLine_ = 1;
};

}  // namespace platform
