#pragma once
// Home decoration, started from the hub or a decoration suggestion: behind
// the title curtain, shows the decoration objects and opens the upgrade
// screen (which takes the curtain away once it is bound).

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/inject.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class HomeDecorationState : public IGameState {
 public:
  using Inject = platform::Inject<ScreenProvider, NextGameStateHandler, TransitionManager>;
  HomeDecorationState(std::shared_ptr<ScreenProvider> screenProvider,
                      std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                      std::shared_ptr<TransitionManager> transitionManager)
      : screenProvider_(std::move(screenProvider)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        transitionManager_(std::move(transitionManager)) {}

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<TransitionManager> transitionManager_;
  // The curtain is the app's; the state ends with its scene.
  platform::AliveFlag alive_;
};

}  // namespace pellucor
