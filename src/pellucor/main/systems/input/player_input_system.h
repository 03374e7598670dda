#pragma once
// Turns the touch screen into the main scene's one-finger touch signals,
// once per frame: a touch that begins fires BeginTouchSignal, one that
// moves or rests DragTouchSignal (with its movement since the last frame),
// one that ends or is cancelled ExitTouchSignal. With no finger, or with
// two or more, nothing is fired, so a drag in progress neither moves nor
// ends while a second finger is down. Positions are screen pixels, z 0.
//
// Bound in the main scene to itself and its interfaces, so the container
// ticks it.

#include <memory>

#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class PlayerInputSystem : public platform::ITickable {
 public:
  using Interfaces = platform::Contracts<platform::ITickable>;
  using Inject = platform::Inject<platform::SignalBus>;

  explicit PlayerInputSystem(std::shared_ptr<platform::SignalBus> signalBus);

  void Tick() override;

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace pellucor
