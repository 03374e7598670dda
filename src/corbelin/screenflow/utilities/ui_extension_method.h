#pragma once
// ExtensionMethod of the UI module: creating and binding item presenters,
// registering a screen whose view is already placed in the scene, and small
// layout and button helpers. Stateless; main thread only. (The foundation's
// helper class of the same name is corbelin::ExtensionMethod.)

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/i_ui_item_presenter.h"
#include "corbelin/screenflow/screen_manager/screen_type.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "platform/core/bounds.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace corbelin::ui {

namespace detail {
// Writes "ExtensionMethod.Add <presenter>: <reason>" to the engine's error log.
void ReportAddFailure(const std::string& presenter, const std::exception_ptr& error);
}  // namespace detail

class ExtensionMethod {
 public:
  // Binds the screen presenter T in `container` as one instance made when the
  // container finishes installing; when it is made, ManualInitScreenSignal
  // (from that container's signal bus) hands it to the screen manager, which
  // finds its view under the screen root and binds it, and runs BindData
  // when `autoBindData`.
  template <class T>
  static void InitScreenManually(platform::DiContainer& container, bool autoBindData) {
    container.Bind<T>()
        .FromMethod([autoBindData](platform::DiContainer& c) {
          std::shared_ptr<T> presenter = c.Instantiate<T>();
          c.Resolve<platform::SignalBus>()->Fire(ManualInitScreenSignal::For(presenter, autoBindData));
          return presenter;
        })
        .AsSingle()
        .NonLazy();
  }

  // Creates `presenter` through the container and binds it to `view` the
  // first time (when it is null); binds `model` on every call.
  template <class TPresenter, class TView, class TModel>
  static void InstantiateUIPresenter(platform::DiContainer& instantiator, std::shared_ptr<TPresenter>& presenter,
                                     TView* view, const TModel& model) {
    if (!presenter) {
      presenter = instantiator.Instantiate<TPresenter>();
      presenter->SetView(view);
    }
    presenter->BindData(model);
  }

  // A new presenter with its view loaded under `parentView` and `model` bound.
  template <class TPresenter, class TModel>
  static platform::Task<std::shared_ptr<TPresenter>> InstantiateUIPresenter(platform::DiContainer& instantiator,
                                                                            platform::Transform* parentView,
                                                                            TModel model) {
    std::shared_ptr<TPresenter> presenter;
    try {
      presenter = instantiator.Instantiate<TPresenter>();
    } catch (...) {
      return platform::Task<std::shared_ptr<TPresenter>>::FromException(std::current_exception());
    }
    return BindWhenLoaded(std::move(presenter), parentView, std::move(model));
  }

  // Starts loading the presenter's view under `parentView` and returns; once
  // loaded, binds `model` and appends the presenter to `listPresenter`.
  // `listAlive` is the alive token of the list's owner (AliveFlag::Token):
  // once it reads false the list is left alone. A failure is logged and
  // leaves the presenter out; a load cut short by its parent or its
  // presenter going away leaves it out quietly.
  template <class TPresenter, class TModel>
  static void Add(std::vector<std::shared_ptr<TPresenter>>& listPresenter, std::shared_ptr<TPresenter> presenter,
                  platform::Transform* parentView, TModel model, std::shared_ptr<const bool> listAlive) {
    AddWhenLoaded(&listPresenter, std::move(listAlive), std::move(presenter), parentView, std::move(model)).Forget();
  }

  // Removes every click listener of the buttons on the view's object and on
  // its active descendants.
  static void OnRemoveButtonListener(const platform::Component& view);

  // True when the two boxes overlap or touch on every axis; any comparison
  // with not-a-number is false. `view` only selects the helper.
  static bool CheckObjectOnBound(const BaseView& view, const platform::Bounds& bounds, const platform::Bounds& g);

  // The child's size delta becomes the parent's current rectangle width and
  // the child's own size-delta height.
  static void FillChildWidthWithParentWidth(const IUIPresenter& presenter, platform::RectTransform& childRect,
                                            const platform::RectTransform& parentRect);

 private:
  template <class TPresenter, class TModel>
  static platform::Task<std::shared_ptr<TPresenter>> BindWhenLoaded(std::shared_ptr<TPresenter> presenter,
                                                                    platform::Transform* parentView, TModel model) {
    co_await presenter->SetView(parentView);
    presenter->BindData(model);
    co_return presenter;
  }

  template <class TPresenter, class TModel>
  static platform::Task<> AddWhenLoaded(std::vector<std::shared_ptr<TPresenter>>* listPresenter,
                                        std::shared_ptr<const bool> listAlive, std::shared_ptr<TPresenter> presenter,
                                        platform::Transform* parentView, TModel model) {
    std::exception_ptr failure;
    try {
      co_await presenter->SetView(parentView);
      presenter->BindData(model);
    } catch (const platform::OperationCanceledError&) {
      co_return;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      detail::ReportAddFailure(platform::TypeName<TPresenter>(), failure);
      co_return;
    }
    // The list's owner may have gone while the view loaded.
    if (!listAlive || !*listAlive) co_return;
    listPresenter->push_back(std::move(presenter));
  }
};

}  // namespace corbelin::ui
