#pragma once
// Item presenters drive one small view each (a list entry, a grid cell, a
// widget inside a screen). Unlike screen presenters they have no status, fire
// no signals and are not tracked by the screen manager: whoever creates them
// binds their view, hands them data with BindData and disposes them.
//
//   IUIItemPresenter<>              any item presenter
//   IUIItemPresenter<TView, TModel> one that loads a TView and binds a TModel

#include <memory>

#include "corbelin/screenflow/mvp/ui_view.h"
#include "platform/scene/transform.h"
#include "platform/tasks/task.h"

namespace corbelin {

template <class... Ts>
class IUIItemPresenter;

template <>
class IUIItemPresenter<> : public IUIPresenter {
 public:
  // Activates or deactivates the bound view's object; nothing without a view.
  virtual void SetActiveView(bool value) = 0;
};

template <class TView, class TModel>
class IUIItemPresenter<TView, TModel> : public virtual IUIItemPresenter<> {
 public:
  using ViewType = TView;
  using ModelType = TModel;
  using IUIPresenter::SetView;
  // Loads the view's template, instantiates it under `parent` and binds it;
  // nothing when a view is bound already.
  virtual platform::Task<> SetView(platform::Transform* parent) = 0;
  // Binds an existing view (null unbinds).
  virtual void SetView(TView* viewInstance) = 0;
  // Fills the view from `param`; may run many times on one presenter.
  virtual void BindData(const TModel& param) = 0;
};

}  // namespace corbelin
