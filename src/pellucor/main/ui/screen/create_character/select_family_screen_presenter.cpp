/*
 * Runs two adoption screens by turning button taps into state-change signals. For the family
 * choice, OnViewReady wires the two taps and BindData hands each button its string; a tap fires
 * ChangeAdoptCatStateSignal and then stores the family in the shared RunTimeData. The continue
 * screen hides its hand in OnEnable; its BindData waits, then shows the hand and subscribes the
 * button, whose tap asks for EndOutDoorState.
 */
#include "pellucor/main/ui/screen/create_character/select_family_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void SelectFamilyScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  family1Button = corbelin::ReaimAtCopy(family1Button, GetGameObject());
  family2Button = corbelin::ReaimAtCopy(family2Button, GetGameObject());
}

void SelectFamilyScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  SelectFamilyScreenView* view = View();
  if (!view) return;
  if (TextButton* first = view->family1Button.Get()) first->AddListener(MakeUICallback([this] { OnClickFamily1(); }));
  if (TextButton* second = view->family2Button.Get()) second->AddListener(MakeUICallback([this] { OnCliCKFamily2(); }));
}

platform::Task<> SelectFamilyScreenPresenter::BindData(std::shared_ptr<SelectFamilyScreenModel> screenModel) {
  SelectFamilyScreenView* view = View();
  if (view && screenModel) {
    if (TextButton* first = view->family1Button.Get()) first->BindData(screenModel->Family1Id);
    if (TextButton* second = view->family2Button.Get()) second->BindData(screenModel->Family2Id);
  }
  return platform::Task<>::Completed();
}

void SelectFamilyScreenPresenter::OnClickFamily1() {
  SignalBus().Fire(ChangeAdoptCatStateSignal{typeid(Family1AdoptState)});
  // The number goes with the state fired above: 1 with Family1AdoptState, 2 with Family2AdoptState
  // in the other handler. Without a model the family is stored with an empty string.
  runTimeData_->SetFamilyData(FamilyData(1, Model() ? Model()->Family1Id : std::string()));
}

void SelectFamilyScreenPresenter::OnCliCKFamily2() {
  SignalBus().Fire(ChangeAdoptCatStateSignal{typeid(Family2AdoptState)});
  runTimeData_->SetFamilyData(FamilyData(2, Model() ? Model()->Family2Id : std::string()));
}

void AdoptScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  handTut = corbelin::ReaimObjectAtCopy(handTut, GetGameObject());
  continueButton = corbelin::ReaimAtCopy(continueButton, GetGameObject());
}

void AdoptScreenView::OnEnable() {
  UIBaseView::OnEnable();
  // Hidden at each enable, so a view that is enabled again starts without the hand until the delay
  // in BindData has passed.
  if (platform::GameObject* hand = handTut.Get()) hand->SetActive(false);
}

platform::Task<> AdoptScreenPresenter::BindData() {
  // Keeps the presenter alive across the wait, because the lines after it still use this. The view
  // is asked for only after the wait, as it may be gone by then.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  co_await platform::Delay(DelayTimeShowHandTut, platform::TimeKind::Scaled);
  AdoptScreenView* view = View();
  if (!view) co_return;
  if (platform::GameObject* hand = view->handTut.Get()) hand->SetActive(true);
  if (platform::Button* button = view->continueButton.Get()) {
    continueClicked_ = button->OnClick().Subscribe([this] { OnClickContinue(); });
  }
}

void AdoptScreenPresenter::OnClickContinue() { SignalBus().Fire(ChangeAdoptCatStateSignal{typeid(EndOutDoorState)}); }

void AdoptScreenPresenter::Dispose() {
  HalvaneBaseScreenPresenter::Dispose();
  continueClicked_.Dispose();
}

}  // namespace pellucor
