#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"

#include <utility>

#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

UpgradeHomeDecorationScreenPresenter::UpgradeHomeDecorationScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ITransitionManager> transitionManager)
    : BaseScreenPresenter(std::move(signalBus)), transitionManager_(std::move(transitionManager)) {}

platform::Task<> UpgradeHomeDecorationScreenPresenter::BindData() {
  transitionManager_->HideTransition().Forget();
  return platform::Task<>::Completed();
}

void UpgradeHomeDecorationScreenPresenter::OnClickHome() {
  SignalBus().Fire(ChangeGameStateSignal{typeid(HomeState)});
}

}  // namespace pellucor
