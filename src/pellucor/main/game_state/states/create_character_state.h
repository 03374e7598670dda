#pragma once
// Level 1: the adoption of the cat. Shows the adoption's objects and starts
// the adopt-a-cat mode at its out-door intro.

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class CreateCharacterState : public IGameState {
 public:
  using Inject = platform::Inject<platform::SignalBus, NextGameStateHandler>;
  CreateCharacterState(std::shared_ptr<platform::SignalBus> signalBus,
                       std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
      : signalBus_(std::move(signalBus)), nextGameStateHandler_(std::move(nextGameStateHandler)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace pellucor
