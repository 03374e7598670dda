#pragma once
// GameQueueActionServices: the per-location queues of actions and the rule
// of what runs. A location is a screen id; its actions run one after another
// while that screen is the screen manager's current active screen, each once
// the actions it depends on have completed. The service follows the active
// screen from construction on.
//
// One instance for the app (bound by GameQueueActionInstaller); the most
// recently made one is also Instance(). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corbelin/screenflow/queue_action/i_game_queue_action.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/subscription.h"

namespace corbelin {

class GameQueueActionServices {
 public:
  using Inject = platform::Inject<IScreenManager, platform::SignalSink>;
  using ActionList = std::vector<std::shared_ptr<IGameQueueAction>>;

  // Subscribes to the screen manager's current active screen (which delivers
  // its value at once) and becomes Instance().
  GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager, std::shared_ptr<platform::SignalSink> signalBus);
  ~GameQueueActionServices();
  GameQueueActionServices(const GameQueueActionServices&) = delete;
  GameQueueActionServices& operator=(const GameQueueActionServices&) = delete;

  // The most recently constructed service still alive, or null.
  static GameQueueActionServices* Instance();

  // Queues `action` at `location`, at `index` when 0 <= index < count, else
  // at the end. When the location already holds an action of the same id,
  // the new one takes its place (or moves to `index`) and the result is false;
  // otherwise the id is pending until the action completes and the result is
  // true. Queuing at the current location while nothing of it runs starts its
  // first eligible action one frame later.
  bool Insert(const std::string& location, std::shared_ptr<IGameQueueAction> action, int index);
  bool Append(const std::string& location, std::shared_ptr<IGameQueueAction> action) {
    return Insert(location, std::move(action), -1);
  }
  bool Append(std::shared_ptr<IGameQueueAction> action);
  // Takes the first action with `action`'s id out of its location's queue.
  // False when there is none. When no queue holds an action of that id any
  // more and it was never chosen, its id stops counting as pending.
  bool Remove(const IGameQueueAction& action);
  // Moves a queued action to `index` of its queue (the end when out of range).
  void UpdateIndexInQueue(const std::shared_ptr<IGameQueueAction>& action, int index);

  // [SECTION] The steps of the rule (public for tests)
  // The current active screen changed to `currentScreen` (null: none).
  void OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& currentScreen);
  // Chooses and runs the next action of `location`'s queue.
  void Dequeue(const std::string& location);
  // True when none of the action's dependencies is pending.
  bool CheckAllDependActionComplete(const IGameQueueAction& action) const;

  // [SECTION] Inspection
  const std::string& CurrentLocation() const { return curLocation_; }
  bool IsDequeuing() const { return isDequeuing_; }
  // The queue of `location` (empty when it has none).
  const ActionList& QueueAt(const std::string& location) const;
  bool IsPending(const std::string& actionId) const { return trackUnCompleteActions_.contains(actionId); }

 private:
  ActionList& ListOf(const std::string& location);
  // Removes `action` itself (not another of its id) from its queue.
  void RemoveExact(const std::string& location, const IGameQueueAction& action);
  bool RemoveEntry(const IGameQueueAction& action);
  bool IsQueuedAnywhere(const std::string& actionId) const;
  // Runs Dequeue of `location` at the end of the next frame.
  void ScheduleDequeue(const std::string& location);
  void RunDueDequeues();

  std::shared_ptr<IScreenManager> screenManager_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::unordered_map<std::string, ActionList> queueActions_;
  std::unordered_set<std::string> trackUnCompleteActions_;
  bool isDequeuing_ = false;
  std::string curLocation_;
  platform::Subscription activeScreen_;
  struct DueDequeue {
    std::int64_t afterFrame;
    std::string location;
  };
  std::vector<DueDequeue> due_;
  platform::FrameRegistration endOfFrame_;
  // The actions this service started and that may still run: their handlers
  // point back at the service, so they are disposed when it goes.
  std::vector<std::weak_ptr<IGameQueueAction>> started_;
};

}  // namespace corbelin
