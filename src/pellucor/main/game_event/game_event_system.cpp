/*
 * Files each game event under its runtime class and runs the one a signal names. The constructor
 * fills the map before it subscribes, so no signal meets a half-built map, and the map does not
 * change afterwards.
 */
#include "pellucor/main/game_event/game_event_system.h"

#include <stdexcept>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"
#include "platform/di/type_name.h"

namespace pellucor {

GameEventSystem::GameEventSystem(std::shared_ptr<platform::SignalSink> signalBus,
                                 const std::vector<std::shared_ptr<IGameEvent>>& listEvent)
    : signalBus_(std::move(signalBus)) {
  for (const std::shared_ptr<IGameEvent>& event : listEvent) {
    if (!event) throw std::invalid_argument("GameEventSystem: the event list holds a null event");
    // typeid on a reference to a polymorphic object gives the derived class, so an event held as
    // IGameEvent is filed as, say, PlayCutSceneEvent.
    const IGameEvent& held = *event;
    if (!eventIdToEventExecutors_.emplace(std::type_index(typeid(held)), event).second) {
      throw corbelin::DuplicateKeyError(platform::ShortTypeName(typeid(held)));
    }
  }
  subscription_ = signalBus_->Subscribe<ExecuteGameEventSignal>(
      [this](const ExecuteGameEventSignal& signal) { OnChangeGameEvent(signal); });
}

// The match is exact: asking for a base class does not find an event derived from it.
std::shared_ptr<IGameEvent> GameEventSystem::Find(std::type_index type) const {
  const auto found = eventIdToEventExecutors_.find(type);
  return found == eventIdToEventExecutors_.end() ? nullptr : found->second;
}

void GameEventSystem::OnChangeGameEvent(const ExecuteGameEventSignal& signal) {
  if (signal.Type == std::type_index(typeid(void))) return;
  if (const std::shared_ptr<IGameEvent> event = Find(signal.Type)) {
    event->Executor();
    return;
  }
  platform::LogConsole::Instance().Info(platform::FullTypeName(signal.Type) + " NOT FOUND: 404 !!!");
}

}  // namespace pellucor
