#pragma once
// The way back to the level evaluation after a cut scene: asks for
// EvaluateNextGameState from its own entry.

#include <memory>

#include "pellucor/main/game_state/i_game_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class PreProcessEvaluateNextGameState : public IGameState {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit PreProcessEvaluateNextGameState(std::shared_ptr<platform::SignalBus> signalBus)
      : signalBus_(std::move(signalBus)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace pellucor
