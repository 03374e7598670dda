#include "pellucor/main/gameplay/home/home_screen_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/game_state/states/diy_state.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/game_state/states/skin_shop_state.h"
#include "pellucor/main/gameplay/cut_scene/events/play_cut_scene_event.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void HomeScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  btnPlay = corbelin::ReaimAtCopy(btnPlay, self);
  btnDIY = corbelin::ReaimAtCopy(btnDIY, self);
  btnSkinShop = corbelin::ReaimAtCopy(btnSkinShop, self);
  btnDecoration = corbelin::ReaimAtCopy(btnDecoration, self);
}

void HomeScreenPresenter::OnViewReady() {
  BaseScreenPresenter::OnViewReady();
  HomeScreenView* view = View();
  if (!view) return;
  const auto wire = [this](const platform::ObjectRef<platform::Button>& button, void (HomeScreenPresenter::*click)()) {
    if (platform::Button* target = button.Get()) clicks_.push_back(target->OnClick().Subscribe([this, click] { (this->*click)(); }));
  };
  wire(view->btnPlay, &HomeScreenPresenter::OnClickPlay);
  wire(view->btnDIY, &HomeScreenPresenter::OnClickDIY);
  wire(view->btnSkinShop, &HomeScreenPresenter::OnClickSkinShop);
  wire(view->btnDecoration, &HomeScreenPresenter::OnClickDecoration);
}

void HomeScreenPresenter::OnClickPlay() {
  SignalBus().Fire(ExecuteGameEventSignal{typeid(PlayCutSceneEvent)});
  CloseView();
}

void HomeScreenPresenter::OnClickDIY() { SignalBus().Fire(ChangeGameStateSignal{typeid(DIYState)}); }

void HomeScreenPresenter::OnClickSkinShop() { SignalBus().Fire(ChangeGameStateSignal{typeid(SkinShopState)}); }

void HomeScreenPresenter::OnClickDecoration() {
  SignalBus().Fire(ChangeGameStateSignal{typeid(HomeDecorationState)});
}

}  // namespace pellucor
