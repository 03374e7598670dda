#pragma once
// BasicGridAdapter<TModel, TView, TPresenter>: the grid form of
// BasicListAdapter. Cells are made by the grid from its cell template; each
// cell's presenter is kept by model index as in the list.

#include <exception>
#include <memory>
#include <vector>

#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "corbelin/screenflow/adapter/item_presenter_binder.h"
#include "platform/ui/scroll_list/grid_adapter.h"
#include "platform/ui/scroll_list/simple_data_helper.h"

namespace corbelin {

class MyGridItemViewsHolder : public platform::CellViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicGridAdapter : public platform::GridAdapter<platform::GridParams, MyGridItemViewsHolder>,
                         public detail::ItemPresenterBinder<TView, TPresenter> {
  using Package = platform::GridAdapter<platform::GridParams, MyGridItemViewsHolder>;
  using Binder = detail::ItemPresenterBinder<TView, TPresenter>;

 public:
  BasicGridAdapter() = default;
  BasicGridAdapter(const BasicGridAdapter& other) : Package(other) { Parameters() = other.Parameters(); }

  platform::Task<> InitItemAdapter(std::vector<TModel> modelList, platform::DiContainer& diContainer) {
    // The container is used here only; the wait runs without it.
    try {
      this->Restart(diContainer);
      models_ = std::make_unique<platform::SimpleDataHelper<TModel>>(*this);
    } catch (...) {
      return platform::Task<>::FromException(std::current_exception());
    }
    return ShowWhenInitialized(std::move(modelList));
  }

  platform::SimpleDataHelper<TModel>& Models() {
    if (!models_) detail::ThrowNoModelsYet(GetGameObject().Name());
    return *models_;
  }
  void SetModels(std::unique_ptr<platform::SimpleDataHelper<TModel>> models) { models_ = std::move(models); }

  void ForceUpdateFullVisibleItems() {
    if (IsInVisibilityPass()) detail::ThrowForcedUpdateDuringVisibilityPass();
    const int count = static_cast<int>(this->GetPresenters().size());
    for (int i = 0; i < count; ++i) ForceUpdateViewsHolderIfVisible(i);
  }

 protected:
  void Start() override {
    models_ = std::make_unique<platform::SimpleDataHelper<TModel>>(*this);
    Package::Start();
  }
  platform::Task<> ShowWhenInitialized(std::vector<TModel> modelList) {
    co_await detail::WaitUntilAdapterInitialized(*this);
    ResetItems(0);
    models_->ResetItems(std::move(modelList));
  }
  void UpdateCellViewsHolder(MyGridItemViewsHolder& cell) override {
    const int index = cell.ItemIndex();
    if (!models_ || index < 0 || index >= models_->Count()) return;
    this->Bind(cell, index, (*models_)[index], &Binder::MakeDefault);
  }

 private:
  std::unique_ptr<platform::SimpleDataHelper<TModel>> models_;
};

}  // namespace corbelin
