#pragma once
// ModelItemAdapter<TPackage, TModel, TView, TPresenter>: what the list and
// the grid adapter share. TPackage is the virtualised scroll list or its grid;
// its entries are item presenters (TPresenter, a BaseUIItemPresenter<TView,
// TModel>) over a store of models. A screen presenter hands it the model list
// and the container with InitItemAdapter and reads the presenters back by
// index.

#include <exception>
#include <memory>
#include <vector>

#include "corbelin/screenflow/adapter/item_presenter_binder.h"
#include "platform/tasks/task.h"
#include "platform/ui/scroll_list/simple_data_helper.h"
#include "platform/ui/scroll_list/views_holder.h"

namespace corbelin {

namespace detail {
[[noreturn]] void ThrowForcedUpdateDuringVisibilityPass();
}  // namespace detail

template <class TPackage, class TModel, class TView, class TPresenter>
class ModelItemAdapter : public TPackage, public detail::ItemPresenterBinder<TView, TPresenter> {
 protected:
  using Package = TPackage;
  using Binder = detail::ItemPresenterBinder<TView, TPresenter>;

 public:
  ModelItemAdapter() = default;
  ModelItemAdapter(const ModelItemAdapter& other) : Package(other) { this->Parameters() = other.Parameters(); }

  // (Re)starts the list on `modelList`: the previous presenters are
  // disposed, then, once the list is initialised (checked every frame), it
  // shows modelList's entries and binds the visible ones.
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

  // The model store; its count is the list's item count. There is none
  // before Start or InitItemAdapter: InvalidOperationError.
  platform::SimpleDataHelper<TModel>& Models() {
    if (!models_) detail::ThrowNoModelsYet(this->GetGameObject().Name());
    return *models_;
  }
  void SetModels(std::unique_ptr<platform::SimpleDataHelper<TModel>> models) { models_ = std::move(models); }

  // Re-binds every visible entry. Refused (InvalidOperationError) from inside
  // holder creation or update.
  void ForceUpdateFullVisibleItems() {
    if (this->IsInVisibilityPass()) detail::ThrowForcedUpdateDuringVisibilityPass();
    const int count = static_cast<int>(this->GetPresenters().size());
    for (int i = 0; i < count; ++i) this->ForceUpdateViewsHolderIfVisible(i);
  }

 protected:
  void Start() override {
    models_ = std::make_unique<platform::SimpleDataHelper<TModel>>(*this);
    Package::Start();
  }
  platform::Task<> ShowWhenInitialized(std::vector<TModel> modelList) {
    co_await detail::WaitUntilAdapterInitialized(*this);
    this->ResetItems(0);
    models_->ResetItems(std::move(modelList));
  }
  // Binds the holder to the model of its index (nothing past the store).
  void BindToModel(const platform::BaseItemViewsHolder& holder) {
    const int index = holder.ItemIndex();
    if (!models_ || index < 0 || index >= models_->Count()) return;
    this->Bind(holder, index, (*models_)[index], &Binder::MakeDefault);
  }

 private:
  std::unique_ptr<platform::SimpleDataHelper<TModel>> models_;
};

}  // namespace corbelin
