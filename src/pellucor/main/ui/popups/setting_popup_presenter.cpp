#include "pellucor/main/ui/popups/setting_popup_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void SettingPopupView::AwakeEngineEvent() {
  HalvaneSettingPopupView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  nextButton = corbelin::ReaimAtCopy(nextButton, self);
  prevButton = corbelin::ReaimAtCopy(prevButton, self);
  levelText = corbelin::ReaimAtCopy(levelText, self);
}

SettingPopupPresenter::SettingPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : HalvaneSettingPopupPresenterOf(std::move(signalBus), std::move(settingDataController)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      localizationSystem_(std::move(localizationSystem)) {}

platform::Task<> SettingPopupPresenter::BindData() {
  adServiceWrapper_->ShowMREC<SettingPopupPresenter>(corbelin::AdViewPosition::BottomCenter);
  return HalvaneSettingPopupPresenterOf::BindData();
}

void SettingPopupPresenter::OnViewReady() {
  HalvaneSettingPopupPresenterOf::OnViewReady();
  SettingPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->CloseButton()) closeClicked_ = close->OnClick().Subscribe([this] { CloseView(); });
  SetActiveCreativeButton(false);
}

void SettingPopupPresenter::SetActiveCreativeButton(bool isActive) {
  SettingPopupView* view = View();
  if (!view) return;
  if (platform::Button* b = view->NextButton()) b->GetGameObject().SetActive(isActive);
  if (platform::Button* b = view->PrevButton()) b->GetGameObject().SetActive(isActive);
  if (platform::Text* t = view->LevelText()) t->GetGameObject().SetActive(isActive);
}

}  // namespace pellucor
