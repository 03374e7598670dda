#pragma once
// The one service through which screens and popups are got, opened and
// closed. Callers name concrete presenter classes; each class has one
// presenter per scene, created with its view on first request.

#include <memory>
#include <type_traits>

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/screen_manager/screen_type.h"
#include "platform/reactive/reactive_property.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/tasks/task.h"

namespace corbelin {

class RootUICanvas;

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
// Writes "The <name> screen does not exist" to the engine's error log.
void ReportMissingScreen(const ScreenType& type);
}  // namespace detail

class IScreenManager {
 public:
  virtual ~IScreenManager() = default;

  // The presenter of class T, created with its view (invisible, not opened) on
  // the first request; requests that overlap in time share one creation. The
  // task fails when the creation fails, and is cancelled when a scene switch
  // starts before it has finished.
  template <class T>
  platform::Task<std::shared_ptr<T>> GetScreen() {
    std::shared_ptr<IScreenPresenter> presenter = co_await GetScreenCore(ScreenType::Of<T>());
    co_return std::dynamic_pointer_cast<T>(presenter);
  }

  // GetScreen, then OpenViewAsync; the presenter once its intro has played.
  template <class T>
  platform::Task<std::shared_ptr<T>> OpenScreen() {
    std::shared_ptr<T> presenter = co_await GetScreen<T>();
    if (!presenter) {
      detail::ReportMissingScreen(ScreenType::Of<T>());
      co_return nullptr;
    }
    co_await presenter->OpenViewAsync();
    co_return presenter;
  }

  // GetScreen, the view placed under its root, then OpenView(model).
  template <class TPresenter, class TModel>
  platform::Task<std::shared_ptr<TPresenter>> OpenScreen(std::shared_ptr<TModel> model) {
    std::shared_ptr<TPresenter> presenter = co_await GetScreen<TPresenter>();
    if (!presenter) {
      detail::ReportMissingScreen(ScreenType::Of<TPresenter>());
      co_return nullptr;
    }
    presenter->SetViewParent(ScreenType::Of<TPresenter>().IsOverlay() ? CurrentOverlayRoot() : CurrentRootScreen());
    co_await presenter->OpenView(std::move(model));
    co_return presenter;
  }
  // The same with a model given by value.
  template <class TPresenter, class TModel>
    requires(!detail::IsSharedPtr<std::remove_cvref_t<TModel>>::value)
  platform::Task<std::shared_ptr<TPresenter>> OpenScreen(TModel&& model) {
    return OpenScreen<TPresenter>(std::make_shared<std::remove_cvref_t<TModel>>(std::forward<TModel>(model)));
  }

  // Closes the top screen; completes at once with an empty stack.
  virtual platform::Task<> CloseCurrentScreen() = 0;
  // Closes every active screen without waiting; no screen is active afterwards.
  virtual void CloseAllScreen() = 0;
  // The same, completing when every close has.
  virtual platform::Task<> CloseAllScreenAsync() = 0;
  // Forgets every screen (a scene switch is starting).
  virtual void CleanUpAllScreen() = 0;

  // Parent of screen views and non-overlay popup views.
  virtual platform::Transform* CurrentRootScreen() const = 0;
  virtual void SetCurrentRootScreen(platform::ObjectRef<platform::Transform> root) = 0;
  // Parent where closed views are parked.
  virtual platform::Transform* CurrentHiddenRoot() const = 0;
  virtual void SetCurrentHiddenRoot(platform::ObjectRef<platform::Transform> root) = 0;
  // Parent of overlay popup views.
  virtual platform::Transform* CurrentOverlayRoot() const = 0;
  virtual void SetCurrentOverlayRoot(platform::ObjectRef<platform::Transform> root) = 0;
  // The current scene's UI canvas.
  virtual platform::ObjectRef<corbelin::RootUICanvas> RootUICanvas() const = 0;
  virtual void SetRootUICanvas(platform::ObjectRef<corbelin::RootUICanvas> canvas) = 0;

  // The active (top) presenter, or null; subscribers get the current value first.
  virtual const platform::ReactiveProperty<std::shared_ptr<IScreenPresenter>>& CurrentActiveScreen() const = 0;
  // True while a popup stands in the stack of active screens: nothing below
  // it takes input.
  virtual bool IsPopupOpen() const = 0;

 protected:
  // The type-erased GetScreen.
  virtual platform::Task<std::shared_ptr<IScreenPresenter>> GetScreenCore(ScreenType type) = 0;
};

}  // namespace corbelin
