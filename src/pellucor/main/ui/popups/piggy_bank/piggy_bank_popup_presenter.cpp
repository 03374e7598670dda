#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void PiggyBankPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  closeButton = corbelin::ReaimAtCopy(closeButton, GetGameObject());
}

void PiggyBankPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  if (PiggyBankPopupView* view = View()) {
    if (platform::Button* close = view->closeButton.Get()) {
      closeClicked_ = close->OnClick().Subscribe([this] { CloseView(); });
    }
  }
}

}  // namespace pellucor
