#pragma once
// Evaluates the current level (through the next-state handler) and so
// passes on at once, once the handler has been injected, to the mode of
// that level.

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "platform/di/inject.h"

namespace pellucor {

class EvaluateNextGameState : public IGameState {
 public:
  using Inject = platform::Inject<NextGameStateHandler>;
  explicit EvaluateNextGameState(std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
      : nextGameStateHandler_(std::move(nextGameStateHandler)) {}

  void Enter() override { nextGameStateHandler_->EvaluateState(); }
  void Exit() override {}

 private:
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace pellucor
