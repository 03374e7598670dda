/*
 * Fills a two-button popup from its model and routes both buttons through one rule: run the stored
 * action, or close when there is none. BindData stores the actions and writes the texts;
 * OnViewReady connects the clicks, which read the actions only when tapped, so a later BindData
 * changes what the same buttons do.
 */
#include "pellucor/main/ui/popups/notification_popup_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void NotificationPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  txtTitle = corbelin::ReaimAtCopy(txtTitle, self);
  txtContent = corbelin::ReaimAtCopy(txtContent, self);
  btnOk = corbelin::ReaimAtCopy(btnOk, self);
  btnCancel = corbelin::ReaimAtCopy(btnCancel, self);
}

platform::Task<> NotificationPopupPresenter::BindData(std::shared_ptr<NotificationPopupModel> model) {
  okAction_ = model->okAction;
  cancelAction_ = model->cancelAction;
  if (NotificationPopupView* view = View()) {
    if (platform::Text* title = view->txtTitle.Get()) title->SetText(model->title);
    if (platform::Text* content = view->txtContent.Get()) content->SetText(model->content);
  }
  return platform::Task<>::Completed();
}

void NotificationPopupPresenter::OnViewReady() {
  BasePopupPresenter::OnViewReady();
  NotificationPopupView* view = View();
  if (!view) return;
  if (platform::Button* ok = view->btnOk.Get()) okClicked_ = ok->OnClick().Subscribe([this] { OnClickOk(); });
  if (platform::Button* cancel = view->btnCancel.Get()) {
    cancelClicked_ = cancel->OnClick().Subscribe([this] { OnClickCancel(); });
  }
}

void NotificationPopupPresenter::OnClickOk() { RunOrClose(okAction_); }

void NotificationPopupPresenter::OnClickCancel() { RunOrClose(cancelAction_); }

void NotificationPopupPresenter::RunOrClose(const std::function<void()>& action) {
  if (action) {
    // `action` refers to okAction_ or cancelAction_, which BindData assigns. Running it directly
    // would let a rebinding action destroy the callable that is still executing.
    const std::function<void()> run = action;  // the action may open this popup again
    run();
  } else {
    CloseView();
  }
}

}  // namespace pellucor
