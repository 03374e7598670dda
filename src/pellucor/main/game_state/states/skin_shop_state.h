#pragma once
// The skin shop, started from the hub: behind the title curtain, shows the
// shop's objects and opens its screen (which takes the curtain away once it
// is bound).

#include <memory>
#include <utility>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/states/curtained_mode_entry.h"
#include "platform/di/inject.h"

namespace pellucor {

class SkinShopState : public IGameState {
 public:
  using Inject = platform::Inject<ScreenProvider, NextGameStateHandler, TransitionManager>;
  SkinShopState(std::shared_ptr<ScreenProvider> screenProvider,
                std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                std::shared_ptr<TransitionManager> transitionManager)
      : entry_(std::move(screenProvider), std::move(nextGameStateHandler), std::move(transitionManager)) {}

  void Enter() override;
  void Exit() override {}

 private:
  CurtainedModeEntry entry_;
};

}  // namespace pellucor
