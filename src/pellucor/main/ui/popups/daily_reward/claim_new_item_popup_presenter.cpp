/*
 * The popup is wired in stages. On waking, the view points its references at its own parts; once
 * the view is ready, the presenter subscribes to the close button; binding then asks for the ad
 * and fills the image. A click leads back through the presenter, which runs the model's action and
 * closes the view.
 */
#include "pellucor/main/ui/popups/daily_reward/claim_new_item_popup_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void ClaimNewItemPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  itemRawImg = corbelin::ReaimAtCopy(itemRawImg, self);
  closeBtn = corbelin::ReaimAtCopy(closeBtn, self);
}

ClaimNewItemPopupPresenter::ClaimNewItemPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper)
    : HalvaneBasePopupPresenter(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

void ClaimNewItemPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  ClaimNewItemPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->CloseBtn()) closeClicked_ = close->OnClick().Subscribe([this] { OnClickClose(); });
}

platform::Task<> ClaimNewItemPopupPresenter::BindData(std::shared_ptr<ClaimNewItemPopupModel> screenModel) {
  adServiceWrapper_->ShowMREC<ClaimNewItemPopupPresenter>(corbelin::AdViewPosition::BottomCenter);
  ClaimNewItemPopupView* view = View();
  if (platform::RawImage* image = view ? view->ItemRawImg() : nullptr) {
    // A null model sets a null texture, so a picture from an earlier bind does not stay on the
    // image.
    image->SetTexture(screenModel ? screenModel->PreviewTexture : nullptr);
  }
  return platform::Task<>::Completed();
}

void ClaimNewItemPopupPresenter::OnClickClose() {
  // This shared pointer keeps the model, and with it the running action, alive even if the action
  // makes the presenter let go of it.
  const std::shared_ptr<ClaimNewItemPopupModel> model = Model();
  if (model && model->ClosePopupAction) model->ClosePopupAction();
  CloseView();
}

}  // namespace pellucor
