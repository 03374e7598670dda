#pragma once
// The base of the game events that fire one signal: it holds the bus.

#include <memory>
#include <utility>

#include "pellucor/main/game_event/i_game_event.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class BaseGameEvent : public IGameEvent {
 public:
  explicit BaseGameEvent(std::shared_ptr<platform::SignalBus> signalBus) : SignalBus(std::move(signalBus)) {}

  const std::shared_ptr<platform::SignalBus> SignalBus;
};

}  // namespace pellucor
