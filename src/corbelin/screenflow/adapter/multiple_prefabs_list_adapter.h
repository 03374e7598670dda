#pragma once
// MultiplePrefabsListAdapter<TModel, TView, TPresenter>: a list whose
// entries (TModel, a MultiplePrefabsModel) each name their item template and
// presenter class. Holders are made from the entry's template; a holder is
// reused for another entry only when both entries use the same presenter
// class. Entries take the size their template gives (MultiplePrefabsParams).

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "corbelin/screenflow/adapter/item_presenter_binder.h"
#include "corbelin/screenflow/adapter/multiple_prefabs_model.h"
#include "corbelin/screenflow/adapter/multiple_prefabs_params.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/ui/scroll_list/scroll_list_adapter.h"
#include "platform/ui/scroll_list/simple_data_helper.h"

namespace corbelin {

namespace detail {
[[noreturn]] void ThrowWrongPresenterType(const std::string& made, const std::string& expected);
}  // namespace detail

template <class TModel, class TView, class TPresenter>
class MultiplePrefabsListAdapter
    : public platform::ScrollListAdapter<MultiplePrefabsParams, platform::ItemViewsHolder>,
      public detail::ItemPresenterBinder<TView, TPresenter> {
  static_assert(std::is_base_of_v<MultiplePrefabsModel, TModel>);
  using Package = platform::ScrollListAdapter<MultiplePrefabsParams, platform::ItemViewsHolder>;

 public:
  MultiplePrefabsListAdapter() = default;
  MultiplePrefabsListAdapter(const MultiplePrefabsListAdapter& other) : Package(other) {
    Parameters() = other.Parameters();
  }

  // As the basic list's, then every entry is given its template's size.
  platform::Task<> InitItemAdapter(std::vector<std::shared_ptr<TModel>> modelList, platform::DiContainer& diContainer) {
    // The container is used here only; the wait runs without it.
    try {
      this->Restart(diContainer);
      models_ = std::make_unique<platform::SimpleDataHelper<std::shared_ptr<TModel>>>(*this);
    } catch (...) {
      return platform::Task<>::FromException(std::current_exception());
    }
    return ShowWhenInitialized(std::move(modelList));
  }

 protected:
  void Start() override {
    models_ = std::make_unique<platform::SimpleDataHelper<std::shared_ptr<TModel>>>(*this);
    if (!IsInitialized()) Init();
  }
  platform::Task<> ShowWhenInitialized(std::vector<std::shared_ptr<TModel>> modelList) {
    co_await detail::WaitUntilAdapterInitialized(*this);
    ResetItems(0);
    models_->ResetItems(std::move(modelList));
    for (int i = 0; i < models_->Count(); ++i) {
      RequestChangeItemSizeAndUpdateLayout(i, Parameters().ItemSizes.at((*models_)[i]->PrefabName()), false, true,
                                           false, false);
    }
  }
  // From the template the entry names; an unknown name is std::out_of_range.
  std::unique_ptr<platform::ItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    const platform::GameObject* itemTemplate = Parameters().ItemPrefabs.at(EntryAt(itemIndex).PrefabName()).Get();
    if (!itemTemplate) throw std::logic_error("An item template of " + GetGameObject().Name() + " was destroyed");
    auto holder = std::make_unique<platform::ItemViewsHolder>();
    holder->Init(*itemTemplate, *Parameters().Content(), itemIndex);
    return holder;
  }
  void UpdateViewsHolder(platform::ItemViewsHolder& holder) override {
    const int index = holder.ItemIndex();
    if (!models_ || index < 0 || index >= models_->Count()) return;
    const std::shared_ptr<TModel>& model = (*models_)[index];
    this->Bind(holder, index, *model, [&model](platform::DiContainer& container) {
      const PresenterTypeInfo type = model->PresenterType();
      std::shared_ptr<TPresenter> presenter = std::dynamic_pointer_cast<TPresenter>(type.create(container));
      if (!presenter) detail::ThrowWrongPresenterType(type.name, platform::TypeName<TPresenter>());
      return presenter;
    });
  }
  // Only a holder whose entry uses the same presenter class is reused.
  bool IsRecyclable(platform::ItemViewsHolder& candidate, int indexOfItemThatWillBecomeVisible, float) override {
    const int shown = candidate.ItemIndex();
    if (shown < 0 || shown >= models_->Count()) return false;
    return EntryAt(shown).PresenterType() == EntryAt(indexOfItemThatWillBecomeVisible).PresenterType();
  }

 private:
  const TModel& EntryAt(int index) const { return *(*models_)[index]; }

  std::unique_ptr<platform::SimpleDataHelper<std::shared_ptr<TModel>>> models_;
};

}  // namespace corbelin
