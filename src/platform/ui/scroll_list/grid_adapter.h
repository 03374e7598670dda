#pragma once
// A vertical grid over the virtualised scroll list: items in rows of the
// parameters' cells per line, each cell a copy of the cell template made by
// the grid itself; subclasses fill a cell given an index
// (UpdateCellViewsHolder). A row is as tall as the default item size.

#include <memory>
#include <stdexcept>

#include "platform/ui/scroll_list/scroll_list_adapter.h"

namespace platform {

template <class TParams, class TCellHolder>
class GridAdapter : public ScrollListAdapter<TParams, TCellHolder> {
  static_assert(std::is_base_of_v<GridParams, TParams>);

 public:
  using ScrollListAdapter<TParams, TCellHolder>::ScrollListAdapter;

 protected:
  virtual void UpdateCellViewsHolder(TCellHolder& cell) = 0;

  std::unique_ptr<TCellHolder> CreateViewsHolder(int itemIndex) override {
    const GameObject* cellTemplate = this->Parameters().CellPrefab();
    if (!cellTemplate) throw std::logic_error("The grid on " + this->GetGameObject().Name() + " has no cell template");
    auto cell = std::make_unique<TCellHolder>();
    cell->Init(*cellTemplate, *this->Parameters().Content(), itemIndex);
    return cell;
  }
  void UpdateViewsHolder(TCellHolder& cell) final { UpdateCellViewsHolder(cell); }
  int PerRow() const override { return this->Parameters().CellsPerLine(); }
  void PlaceHolder(TCellHolder& cell) override {
    RectTransform* root = cell.Root();
    if (!root) return;
    const int perRow = PerRow();
    const int index = cell.ItemIndex();
    const float column = 1.0F / static_cast<float>(perRow);
    const float left = static_cast<float>(index % perRow) * column;
    root->SetAnchorMin({left, 1.0F});
    root->SetAnchorMax({left + column, 1.0F});
    root->SetPivot({0.5F, 1.0F});
    root->SetSizeDelta({0.0F, this->Layout().Size(index)});
    root->SetAnchoredPosition({0.0F, -this->Layout().RowTop(index / perRow, perRow, this->Parameters().Spacing())});
  }
};

}  // namespace platform
