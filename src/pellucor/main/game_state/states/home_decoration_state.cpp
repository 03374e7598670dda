#include "pellucor/main/game_state/states/home_decoration_state.h"

#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"

namespace pellucor {

platform::Task<> HomeDecorationState::EnterAsync() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  platform::ThrowIfEnded(alive, "HomeDecorationState");
  nextGameStateHandler_->SetActiveSubContext(false, false, false, false, false, true, false, false);
  co_await screenProvider_->ShowScreen<UpgradeHomeDecorationScreenPresenter>();
}

}  // namespace pellucor
