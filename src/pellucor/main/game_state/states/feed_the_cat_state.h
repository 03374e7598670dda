#pragma once
// An even level: feeding the cat. Turns the home items' touches on, shows
// the feed-the-cat objects and starts the feed-the-cat mode; leaving turns
// the touches off again.

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class FeedTheCatState : public IGameState {
 public:
  using Inject = platform::Inject<platform::SignalBus, NextGameStateHandler, ClickableItemSystem>;
  FeedTheCatState(std::shared_ptr<platform::SignalBus> signalBus,
                  std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                  std::shared_ptr<ClickableItemSystem> clickableItemSystem)
      : signalBus_(std::move(signalBus)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        clickableItemSystem_(std::move(clickableItemSystem)) {}

  void Enter() override;
  void Exit() override { clickableItemSystem_->SetActiveSystem(false); }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<ClickableItemSystem> clickableItemSystem_;
};

}  // namespace pellucor
