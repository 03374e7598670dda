/*
 * Runs the feeding screen: binding shows the eat button and lets the back button take taps, and a
 * tap on the eat button fires the change to CatEatState, then hides that button and blocks the way
 * back until BindData runs again.
 */
#include "pellucor/main/ui/screens/diy/diy_cat_eat_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/gameplay/diy/states/cat_eat_state.h"
#include "platform/ui/graphic.h"

namespace pellucor {

void DIYCatEatScreenView::AwakeEngineEvent() {
  DIYBackToHomeScreenView::AwakeEngineEvent();
  catEatBtn = corbelin::ReaimAtCopy(catEatBtn, GetGameObject());
}

void DIYCatEatScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  if (DIYCatEatScreenView* view = View()) {
    if (platform::Button* eat = view->CatEatBtn()) eatClicked_ = eat->OnClick().Subscribe([this] { OnClickEatBtn(); });
  }
}

platform::Task<> DIYCatEatScreenPresenter::BindData() {
  // Keeps the presenter alive across the await, since its members are used afterwards.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  co_await Base::BindData();
  SetBackTakesTaps(true);
  if (DIYCatEatScreenView* view = View()) {
    if (platform::Button* eat = view->CatEatBtn()) eat->GetGameObject().SetActive(true);
  }
}

void DIYCatEatScreenPresenter::OnClickEatBtn() {
  SignalBus().Fire(ChangeDIYStateSignal{typeid(CatEatState)});
  if (DIYCatEatScreenView* view = View()) {
    if (platform::Button* eat = view->CatEatBtn()) eat->GetGameObject().SetActive(false);
  }
  SetBackTakesTaps(false);
}

void DIYCatEatScreenPresenter::SetBackTakesTaps(bool takesTaps) {
  DIYCatEatScreenView* view = View();
  platform::Button* back = view ? view->BackBtn() : nullptr;
  if (!back) return;
  // Only the raycast is switched, so the button stays in view while it takes no taps. Without a
  // view, button or graphic nothing happens.
  if (auto* graphic = back->GetGameObject().GetComponent<platform::Graphic>()) graphic->SetRaycastTarget(takesTaps);
}

}  // namespace pellucor
