#pragma once
// The game event that runs the level evaluation directly (the adoption
// fires it when its last cut scene ends), not through the evaluation state.

#include <memory>

#include "pellucor/main/game_event/i_game_event.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "platform/di/inject.h"

namespace pellucor {

class EvaluateNextEvent : public IGameEvent {
 public:
  using Inject = platform::Inject<NextGameStateHandler>;
  explicit EvaluateNextEvent(std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
      : nextGameStateHandler_(std::move(nextGameStateHandler)) {}

  void Executor() override { nextGameStateHandler_->EvaluateState(); }

 private:
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace pellucor
