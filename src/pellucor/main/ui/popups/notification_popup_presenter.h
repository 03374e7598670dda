#pragma once
// The game's notice popup: a title, a text and two buttons. Its OK button
// runs the model's OK action and its cancel button the cancel action; a
// button whose action is absent closes the popup instead.

#include <functional>
#include <memory>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/notification_popup_model.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellucor {

class NotificationPopupView : public platform::Cloneable<NotificationPopupView, UIBaseView> {
 public:
  NotificationPopupView() = default;
  NotificationPopupView(const NotificationPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Text> txtTitle;
  platform::ObjectRef<platform::Text> txtContent;
  platform::ObjectRef<platform::Button> btnOk;
  platform::ObjectRef<platform::Button> btnCancel;

 protected:
  void AwakeEngineEvent() override;
};

class NotificationPopupPresenter
    : public corbelin::BasePopupPresenter<NotificationPopupView, NotificationPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<NotificationPopupPresenter> kPopupInfo{"NotificationPopupView", false, false,
                                                                              true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService>;
  using BasePopupPresenter::BasePopupPresenter;
  using BasePopupPresenter::BindData;

  platform::Task<> BindData(std::shared_ptr<NotificationPopupModel> model) override;

  void OnClickOk();
  void OnClickCancel();

 protected:
  void OnViewReady() override;

 private:
  // Runs `action`, or closes the popup when there is none.
  void RunOrClose(const std::function<void()>& action);

  std::function<void()> okAction_;
  std::function<void()> cancelAction_;
  platform::Subscription okClicked_;
  platform::Subscription cancelClicked_;
};

}  // namespace pellucor
