#include "pellucor/main/game_state/states/skin_shop_state.h"

#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"

namespace pellucor {

platform::Task<> SkinShopState::EnterAsync() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  platform::ThrowIfEnded(alive, "SkinShopState");
  nextGameStateHandler_->SetActiveSubContext(false, false, false, false, false, false, true, false);
  screenProvider_->ShowScreen<SkinShopScreenPresenter>().Forget();
}

}  // namespace pellucor
