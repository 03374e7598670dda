#pragma once
// The bases of transition presenters: BaseTransitionPresenter<TView> and the
// model form BaseTransitionPresenter<TView, TModel>. They forward as the
// overlay presenters do and add the view's two waits.

#include <memory>
#include <type_traits>

#include "pellucor/main/ui/overlay/base_overlay_ui_presenter.h"
#include "pellucor/main/ui/transition/base_transition_view.h"

namespace pellucor {

template <class TView, class TModel = void>
class BaseTransitionPresenter;

template <class TView>
class BaseTransitionPresenter<TView, void> : public detail::OverlayPresenterCore<TView, ITransitionPresenter> {
  static_assert(std::is_base_of_v<BaseTransitionView, TView>, "transition views derive from BaseTransitionView");

 public:
  platform::Task<> WaitToShowCompleted() override { return RequireView().WaitToShowCompleted(); }
  platform::Task<> WaitToHide() override { return RequireView().WaitToHide(); }

 private:
  TView& RequireView() const {
    return platform::ObjectRef<TView>(this->View()).Require();
  }
};

template <class TView, class TModel>
class BaseTransitionPresenter
    : public detail::OverlayModelPresenter<BaseTransitionPresenter<TView>, TModel,
                                           ITransitionPresenterWithModel<TModel>> {};

}  // namespace pellucor
