#pragma once
// BasicGridAdapter<TModel, TView, TPresenter>: the grid form of
// BasicListAdapter. Cells are made by the grid from its cell template; each
// cell's presenter is kept by model index as in the list.

#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/adapter/model_item_adapter.h"
#include "platform/ui/scroll_list/grid_adapter.h"

namespace corbelin {

class MyGridItemViewsHolder : public platform::CellViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicGridAdapter
    : public ModelItemAdapter<platform::GridAdapter<platform::GridParams, MyGridItemViewsHolder>, TModel, TView,
                              TPresenter> {
  using Base =
      ModelItemAdapter<platform::GridAdapter<platform::GridParams, MyGridItemViewsHolder>, TModel, TView, TPresenter>;

 public:
  BasicGridAdapter() = default;
  BasicGridAdapter(const BasicGridAdapter& other) : Base(other) {}

 protected:
  void UpdateCellViewsHolder(MyGridItemViewsHolder& cell) override { this->BindToModel(cell); }
};

}  // namespace corbelin
