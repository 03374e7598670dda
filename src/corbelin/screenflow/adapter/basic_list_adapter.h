#pragma once
// BasicListAdapter<TModel, TView, TPresenter>: a scrolling list whose entries
// are item presenters (TPresenter, a BaseUIItemPresenter<TView, TModel>) over
// the virtualised scroll list. A screen presenter hands it the model list and
// the container with InitItemAdapter and reads the presenters back by index.
// Game lists subclass it (through platform::Cloneable) to fix the types.
//
// Only visible entries have item objects; a recycled holder re-points the
// presenter of its new index at its view (SetView, Dispose, BindData), and a
// model index gets at most one presenter for the life of a model list.

#include <memory>
#include <stdexcept>

#include "corbelin/screenflow/adapter/model_item_adapter.h"
#include "platform/ui/scroll_list/scroll_list_adapter.h"

namespace corbelin {

class MyListItemViewsHolder : public platform::ItemViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicListAdapter
    : public ModelItemAdapter<platform::ScrollListAdapter<platform::ListParams, MyListItemViewsHolder>, TModel, TView,
                              TPresenter> {
  using Base = ModelItemAdapter<platform::ScrollListAdapter<platform::ListParams, MyListItemViewsHolder>, TModel, TView,
                                TPresenter>;

 public:
  BasicListAdapter() = default;
  BasicListAdapter(const BasicListAdapter& other) : Base(other) {}

 protected:
  std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<MyListItemViewsHolder>();
    const platform::GameObject* itemTemplate = this->Parameters().ItemPrefab();
    if (!itemTemplate) throw std::logic_error("The list on " + this->GetGameObject().Name() + " has no item template");
    holder->Init(*itemTemplate, *this->Parameters().Content(), itemIndex);
    return holder;
  }
  void UpdateViewsHolder(MyListItemViewsHolder& holder) override { this->BindToModel(holder); }
};

}  // namespace corbelin
