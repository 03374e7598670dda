/*
 * Fills the notice popup from its model and turns button clicks into the model's actions. An open
 * calls BindData, which wires the buttons, writes the texts and shows one of the two button
 * groups. Each click ends in ClosePopup, which plays the sound, starts the close and runs the
 * closing actions; the two OK paths reach it through Confirm, which runs their own action
 * afterwards.
 */
#include "corbelin/screenflow/common_screen/notification_popup_presenter.h"

#include <utility>

namespace corbelin {

namespace {
constexpr const char* kClickSound = "button_click";
}

NotificationPopupPresenter::NotificationPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                       std::shared_ptr<ILogService> logService,
                                                       std::shared_ptr<IAudioService> audioService)
    : BasePopupPresenter(std::move(signalBus), std::move(logService)), audioService_(std::move(audioService)) {}

platform::Task<> NotificationPopupPresenter::BindData(std::shared_ptr<NotificationPopupModel>) {
  Init();
  SetNotificationContent();
  SwitchMode();
  return platform::Task<>::Completed();
}

void NotificationPopupPresenter::Init() {
  NotificationPopupUIView* view = View();
  if (!view) return;
  // An open over an open popup binds again: the buttons stay wired once.
  if (platform::Button* ok = view->BtnOk(); ok && !okClick_.Active()) {
    okClick_ = ok->OnClick().Subscribe([this] { OkAction(); });
  }
  if (platform::Button* okNotice = view->BtnOkNotice(); okNotice && !okNoticeClick_.Active()) {
    okNoticeClick_ = okNotice->OnClick().Subscribe([this] { OkNoticeAction(); });
  }
  if (platform::Button* cancel = view->BtnCancel(); cancel && !cancelClick_.Active()) {
    // Goes through the virtual CloseView, so a cancel click and a close requested from code run
    // the same actions.
    cancelClick_ = cancel->OnClick().Subscribe([this] { CloseView(); });
  }
}

void NotificationPopupPresenter::SetNotificationContent() {
  NotificationPopupUIView* view = View();
  const std::shared_ptr<NotificationPopupModel>& model = Model();
  if (!view || !model) return;
  if (platform::Text* title = view->TxtTitle()) title->SetText(model->Title);
  if (platform::Text* content = view->TxtContent()) content->SetText(model->Content);
}

void NotificationPopupPresenter::SwitchMode() {
  NotificationPopupUIView* view = View();
  const std::shared_ptr<NotificationPopupModel>& model = Model();
  if (!view || !model) return;
  // Both groups are set on every bind, so a popup bound again with the other type doesn't keep the
  // earlier group showing.
  if (platform::GameObject* notice = view->NoticeObj()) notice->SetActive(model->Type == NotificationType::Option);
  if (platform::GameObject* close = view->CloseObj()) close->SetActive(model->Type == NotificationType::Close);
}

void NotificationPopupPresenter::ClosePopup(bool cancel) {
  // The actions may open this popup again with another model.
  const std::shared_ptr<NotificationPopupModel> model = Model();
  if (audioService_) audioService_->PlaySound(kClickSound);
  // The qualified call is needed: plain CloseView() would come back here through the override and
  // never end. The close isn't awaited, so the actions below can run while the outro is still
  // playing.
  BasePopupPresenter::CloseView();
  if (!model) return;
  if (model->CloseAction) model->CloseAction();
  if (cancel && model->CancelAction) model->CancelAction();
}

void NotificationPopupPresenter::CloseView() { ClosePopup(true); }

void NotificationPopupPresenter::Confirm(std::function<void()> NotificationPopupModel::*action) {
  // Taken before the close, because CloseAction may bind another model. If model A's CloseAction
  // reopens the popup with B, an OK click still runs A's action.
  const std::shared_ptr<NotificationPopupModel> model = Model();
  ClosePopup(false);
  if (model && model.get()->*action) (model.get()->*action)();
}

void NotificationPopupPresenter::OkAction() { Confirm(&NotificationPopupModel::OkAction); }

void NotificationPopupPresenter::OkNoticeAction() { Confirm(&NotificationPopupModel::OkNoticeAction); }

void NotificationPopupPresenter::Dispose() {
  BasePopupPresenter::Dispose();
  // Init skips subscriptions that are still active, so releasing them here is what lets the next
  // open wire the buttons again.
  okClick_.Dispose();
  okNoticeClick_.Dispose();
  cancelClick_.Dispose();
}

}  // namespace corbelin
