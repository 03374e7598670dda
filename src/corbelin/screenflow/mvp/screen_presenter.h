#pragma once
// The contract through which the screen manager, the action queue and the
// screen signals drive any screen or popup presenter. Presenters are owned
// by std::shared_ptr (the container makes them so); their signals carry that
// pointer.

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/screen_status.h"
#include "corbelin/screenflow/mvp/ui_view.h"
#include "platform/di/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/tasks/task.h"

namespace corbelin {

class IScreenPresenter : public IUIPresenter,
                         public platform::IInitializable,
                         public platform::IDisposable,
                         public std::enable_shared_from_this<IScreenPresenter> {
 public:
  // The scene name and the view type's name, fixed when the view is bound.
  virtual const std::string& ScreenId() const = 0;
  // When true, showing this presenter closes the one below instead of hiding it.
  virtual bool IsClosePrevious() const = 0;
  virtual corbelin::ScreenStatus ScreenStatus() const = 0;
  // Moves the view under `parent`, keeping its world position; a null or
  // destroyed parent is logged and ignored.
  virtual void SetViewParent(platform::ObjectRef<platform::Transform> parent) = 0;
  virtual platform::Transform* GetViewParent() const = 0;
  virtual platform::Transform* CurrentTransform() const = 0;
  // Fills the view from the presenter's state; runs at the start of every open.
  virtual platform::Task<> BindData() = 0;
  virtual platform::Task<> OpenViewAsync() = 0;
  virtual platform::Task<> CloseViewAsync() = 0;
  // Starts the close and returns at once (close buttons).
  virtual void CloseView() = 0;
  virtual void HideView() = 0;
  virtual void DestroyView() = 0;
  // Another presenter was shown over this one without closing it.
  virtual void OnOverlap() = 0;
  virtual int ViewSiblingIndex() const = 0;
  virtual void SetViewSiblingIndex(int index) = 0;
};

// Presenters opened with a model.
template <class TModel>
class IScreenPresenterWithModel {
 public:
  virtual ~IScreenPresenterWithModel() = default;
  // Keeps a non-null model (a null one keeps the previous), then opens.
  virtual platform::Task<> OpenView(std::shared_ptr<TModel> model) = 0;
};

// Marks popup presenters: shown popups leave the screen below them visible.
class IPopupPresenter {
 public:
  virtual ~IPopupPresenter() = default;
};

}  // namespace corbelin
