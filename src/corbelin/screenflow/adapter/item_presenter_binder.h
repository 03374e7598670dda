#pragma once
// What the three list and grid adapters share: the item presenters, kept by
// model index, made through the container on the first bind of their index
// and re-pointed at whatever holder shows that index later.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"
#include "platform/ui/scroll_list/views_holder.h"

namespace corbelin::detail {

// Waits (polled once a frame) until `adapter` is initialised. The wait
// outlives nothing: an adapter destroyed first (its screen went with the
// scene) ends it as cancelled, so the caller never resumes into it.
template <class TAdapter>
platform::Task<> WaitUntilAdapterInitialized(TAdapter& adapter) {
  const platform::ObjectRef<TAdapter> self(adapter);
  auto initialisedOrGone = [self] { return !self || self->IsInitialized(); };
  co_await platform::WaitUntil(initialisedOrGone);
  if (!self) throw platform::OperationCanceledError("The list was destroyed before it was initialised");
}

// Models() asked before the adapter has a model store.
[[noreturn]] void ThrowNoModelsYet(const std::string& listName);

template <class TView, class TPresenter>
class ItemPresenterBinder {
 public:
  using Presenters = std::vector<std::shared_ptr<TPresenter>>;

  // The presenter of model index `index`; std::out_of_range past the list
  // (an index inside it that was never shown has none yet: null).
  std::shared_ptr<TPresenter> GetPresenterAtIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= presenters_.size()) {
      throw std::out_of_range("No presenter at index " + std::to_string(index) + " (the list holds " +
                              std::to_string(presenters_.size()) + ")");
    }
    return presenters_[static_cast<std::size_t>(index)];
  }
  // Position i serves model index i.
  const Presenters& GetPresenters() const { return presenters_; }

 protected:
  // Disposes every presenter of the previous list, in order, and starts a
  // new one made through `container`.
  void Restart(platform::DiContainer& container) {
    diContainer_ = &container;
    for (const auto& presenter : presenters_)
      if (presenter) presenter->Dispose();
    presenters_.clear();
  }

  // Binds the holder of `index` to `model`: the index's presenter is
  // re-pointed at the holder's view, disposed and bound again; a first bind
  // makes the presenter (with `make`, or a TPresenter) and binds it.
  template <class TModel, class Make>
  void Bind(const platform::BaseItemViewsHolder& holder, int index, const TModel& model, Make&& make) {
    TView* view = nullptr;
    if (platform::RectTransform* root = holder.Root()) view = root->GetGameObject().GetComponentInChildren<TView>(true);
    const auto at = static_cast<std::size_t>(index);
    if (at < presenters_.size() && presenters_[at]) {
      const std::shared_ptr<TPresenter> presenter = presenters_[at];
      presenter->SetView(view);
      presenter->Dispose();
      presenter->BindData(model);
      return;
    }
    if (!diContainer_) throw std::logic_error("The adapter was not given a container (InitItemAdapter)");
    std::shared_ptr<TPresenter> presenter = make(*diContainer_);
    presenter->SetView(view);
    presenter->BindData(model);
    if (at >= presenters_.size()) presenters_.resize(at + 1);
    presenters_[at] = std::move(presenter);
  }

  static std::shared_ptr<TPresenter> MakeDefault(platform::DiContainer& container) {
    return container.Instantiate<TPresenter>();
  }

  platform::DiContainer* Container() const { return diContainer_; }

 private:
  Presenters presenters_;
  platform::DiContainer* diContainer_ = nullptr;
};

}  // namespace corbelin::detail
