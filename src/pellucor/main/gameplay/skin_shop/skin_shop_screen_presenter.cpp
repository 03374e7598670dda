#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void SkinShopScreenView::AwakeEngineEvent() { btnHome = corbelin::ReaimAtCopy(btnHome, GetGameObject()); }

SkinShopScreenPresenter::SkinShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<ITransitionManager> transitionManager)
    : BaseScreenPresenter(std::move(signalBus)), transitionManager_(std::move(transitionManager)) {}

platform::Task<> SkinShopScreenPresenter::BindData() {
  transitionManager_->HideTransition().Forget();
  return platform::Task<>::Completed();
}

void SkinShopScreenPresenter::OnViewReady() {
  BaseScreenPresenter::OnViewReady();
  if (SkinShopScreenView* view = View()) {
    if (platform::Button* home = view->btnHome.Get()) homeClicked_ = home->OnClick().Subscribe([this] { OnClickHome(); });
  }
}

void SkinShopScreenPresenter::OnClickHome() { SignalBus().Fire(ChangeGameStateSignal{typeid(HomeState)}); }

}  // namespace pellucor
