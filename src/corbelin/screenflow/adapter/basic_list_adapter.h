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

#include <exception>
#include <memory>
#include <vector>

#include "corbelin/screenflow/adapter/item_presenter_binder.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/ui/scroll_list/scroll_list_adapter.h"
#include "platform/ui/scroll_list/simple_data_helper.h"

namespace corbelin {

class MyListItemViewsHolder : public platform::ItemViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicListAdapter : public platform::ScrollListAdapter<platform::ListParams, MyListItemViewsHolder>,
                         public detail::ItemPresenterBinder<TView, TPresenter> {
  using Package = platform::ScrollListAdapter<platform::ListParams, MyListItemViewsHolder>;
  using Binder = detail::ItemPresenterBinder<TView, TPresenter>;

 public:
  BasicListAdapter() = default;
  BasicListAdapter(const BasicListAdapter& other) : Package(other) { Parameters() = other.Parameters(); }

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
    if (!models_) detail::ThrowNoModelsYet(GetGameObject().Name());
    return *models_;
  }
  void SetModels(std::unique_ptr<platform::SimpleDataHelper<TModel>> models) { models_ = std::move(models); }

  // Re-binds every visible entry. Refused (InvalidOperationError) from inside
  // holder creation or update.
  void ForceUpdateFullVisibleItems();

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
  std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<MyListItemViewsHolder>();
    const platform::GameObject* itemTemplate = Parameters().ItemPrefab();
    if (!itemTemplate) throw std::logic_error("The list on " + GetGameObject().Name() + " has no item template");
    holder->Init(*itemTemplate, *Parameters().Content(), itemIndex);
    return holder;
  }
  void UpdateViewsHolder(MyListItemViewsHolder& holder) override {
    const int index = holder.ItemIndex();
    if (!models_ || index < 0 || index >= models_->Count()) return;
    this->Bind(holder, index, (*models_)[index], &Binder::MakeDefault);
  }

 private:
  std::unique_ptr<platform::SimpleDataHelper<TModel>> models_;
};

namespace detail {
[[noreturn]] void ThrowForcedUpdateDuringVisibilityPass();
}  // namespace detail

template <class TModel, class TView, class TPresenter>
void BasicListAdapter<TModel, TView, TPresenter>::ForceUpdateFullVisibleItems() {
  if (IsInVisibilityPass()) detail::ThrowForcedUpdateDuringVisibilityPass();
  const int count = static_cast<int>(this->GetPresenters().size());
  for (int i = 0; i < count; ++i) ForceUpdateViewsHolderIfVisible(i);
}

}  // namespace corbelin
