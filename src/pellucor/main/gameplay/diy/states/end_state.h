#pragma once
// Leaving the DIY mode: the whole game goes back to the hub. The machine
// stays here until the next visit.

#include <memory>

#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class EndState : public IDIYState {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit EndState(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace pellucor
