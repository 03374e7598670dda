#pragma once
// Runs the game event that ExecuteGameEventSignal names, synchronously
// inside the fire (so a state request the event makes is handled before the
// fire returns, and its errors reach the code that fired). A signal without
// a class does nothing; a class with no event is written to the engine's
// log as "<class> NOT FOUND: 404 !!!" and otherwise ignored.
//
// Bound in the main scene's container, made at scene start; its events come
// from the game-event family, one instance each.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "pellucor/main/game_event/i_game_event.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace pellucor {

class GameEventSystem {
 public:
  using Inject = platform::Inject<platform::SignalSink, std::vector<std::shared_ptr<IGameEvent>>>;

  // Throws corbelin::DuplicateKeyError when two events have one class.
  GameEventSystem(std::shared_ptr<platform::SignalSink> signalBus,
                  const std::vector<std::shared_ptr<IGameEvent>>& listEvent);

  void OnChangeGameEvent(const ExecuteGameEventSignal& signal);

  // The event of `type`, or null.
  std::shared_ptr<IGameEvent> Find(std::type_index type) const;

 private:
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::unordered_map<std::type_index, std::shared_ptr<IGameEvent>> eventIdToEventExecutors_;
  platform::SignalSubscription subscription_;
};

}  // namespace pellucor
