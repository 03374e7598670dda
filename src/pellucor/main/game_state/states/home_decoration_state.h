#pragma once
// Home decoration, started from the hub or a decoration suggestion: behind
// the title curtain, shows the decoration objects and opens the upgrade
// screen (which takes the curtain away once it is bound).

#include <memory>
#include <utility>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/states/curtained_mode_entry.h"
#include "platform/di/inject.h"

namespace pellucor {

class HomeDecorationState : public IGameState {
 public:
  using Inject = platform::Inject<ScreenProvider, NextGameStateHandler, TransitionManager>;
  HomeDecorationState(std::shared_ptr<ScreenProvider> screenProvider,
                      std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                      std::shared_ptr<TransitionManager> transitionManager)
      : entry_(std::move(screenProvider), std::move(nextGameStateHandler), std::move(transitionManager)) {}

  void Enter() override;
  void Exit() override {}

 private:
  CurtainedModeEntry entry_;
};

}  // namespace pellucor
