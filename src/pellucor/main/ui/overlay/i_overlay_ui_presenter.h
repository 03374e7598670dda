#pragma once
// The presenters of overlay UI. Each binds data to one view that it is given
// once, right after it was made, and keeps for its life.

#include <memory>

#include "pellucor/main/ui/overlay/i_overlay_ui_view.h"
#include "platform/di/lifecycle.h"
#include "platform/scene/transform.h"
#include "platform/tasks/task.h"

namespace pellucor {

class IOverlayUIPresenter : public platform::IDisposable {
 public:
  virtual void SetViewParent(platform::Transform* parent) = 0;
  // The view, which must be of the presenter's view class (or null).
  virtual void SetView(IOverlayUIView* view) = 0;
  // Binds the presenter's data to the view.
  virtual platform::Task<> OpenView() = 0;
  virtual platform::Task<> ShowView() = 0;
  virtual platform::Task<> HideView() = 0;
};

// Presenters opened with a model.
template <class TModel>
class IOverlayUIPresenterWithModel {
 public:
  virtual ~IOverlayUIPresenterWithModel() = default;
  // Keeps the model and binds it to the view.
  virtual platform::Task<> OpenView(std::shared_ptr<TModel> model) = 0;
};

class ITransitionPresenter : public IOverlayUIPresenter {
 public:
  virtual platform::Task<> WaitToShowCompleted() = 0;
  virtual platform::Task<> WaitToHide() = 0;
};

template <class TModel>
class ITransitionPresenterWithModel : public IOverlayUIPresenterWithModel<TModel> {};

}  // namespace pellucor
