#pragma once
// An action that opens a popup (or screen) through the screen manager and
// completes once the presenter's status is no longer Opened (closed, hidden
// or destroyed). ShowPopupQueueAction<TPresenter> opens without a model;
// ShowPopupQueueAction<TPresenter, TModel> opens with the model held in the
// action's state as std::shared_ptr<TModel>.
//
// A popup that cannot be opened (no presenter, a failing open, a state that
// is not the model) is logged and completes its action, so the queue of its
// screen goes on with the next action instead of waiting for ever.

#include <any>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "corbelin/screenflow/queue_action/base_queue_action.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace corbelin {

namespace detail {
// Writes "ShowPopupQueueAction <actionId>: <reason>" to the engine's error log.
void ReportPopupActionFailure(const std::string& actionId, const std::exception_ptr& error);
[[noreturn]] void ThrowNoPopupPresenter(const std::string& presenterType);
}  // namespace detail

template <class TPresenter, class TModel = void>
class ShowPopupQueueAction : public BaseQueueAction {
 public:
  ShowPopupQueueAction(std::shared_ptr<IScreenManager> screenManager, std::string actionId, std::string location)
      : BaseQueueAction(std::move(actionId), std::move(location)), screenManager_(std::move(screenManager)) {}

 protected:
  // OnStart, then the popup's open and the wait for its close, on the frame loop.
  void Action() override { Run().Forget(); }

 private:
  platform::Task<> Run() {
    const std::shared_ptr<BaseQueueAction> self = shared_from_this();
    BaseQueueAction::Action();
    std::exception_ptr failure;
    try {
      std::shared_ptr<TPresenter> presenter = co_await Open();
      if (!presenter) detail::ThrowNoPopupPresenter(platform::TypeName<TPresenter>());
      auto closedOrGone = [presenter] { return presenter->ScreenStatus() != ScreenStatus::Opened; };
      co_await platform::WaitUntil(closedOrGone);
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) detail::ReportPopupActionFailure(actionId(), failure);
    Complete();
  }

  platform::Task<std::shared_ptr<TPresenter>> Open() {
    if constexpr (std::is_void_v<TModel>) {
      return screenManager_->OpenScreen<TPresenter>();
    } else {
      std::shared_ptr<TModel> model = std::any_cast<std::shared_ptr<TModel>>(state());
      return screenManager_->OpenScreen<TPresenter>(std::move(model));
    }
  }

  std::shared_ptr<IScreenManager> screenManager_;
};

}  // namespace corbelin
