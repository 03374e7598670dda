/*
 * Keeps an ordered list of actions for each location and starts those of the current screen. A
 * screen change, or an insert while no pass is under way, schedules a dequeue for a later frame;
 * Dequeue then picks the first action that may run, and that action's completion calls Dequeue
 * again. trackUnCompleteActions_ holds the ids that dependants wait for, and isDequeuing_ keeps
 * Insert from scheduling another pass.
 */
#include "corbelin/screenflow/queue_action/game_queue_action_services.h"

#include <algorithm>
#include <utility>

namespace corbelin {

namespace {
GameQueueActionServices* gInstance = nullptr;

int PositionOf(const GameQueueActionServices::ActionList& list, const std::string& actionId) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->actionId() == actionId) return static_cast<int>(i);
  return -1;
}

// With three entries, an index of 0 to 2 inserts before that entry, while 3 or -1 appends.
void InsertAt(GameQueueActionServices::ActionList& list, std::shared_ptr<IGameQueueAction> action, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) {
    list.insert(list.begin() + index, std::move(action));
  } else {
    list.push_back(std::move(action));
  }
}
}  // namespace

GameQueueActionServices::GameQueueActionServices(std::shared_ptr<IScreenManager> screenManager,
                                                 std::shared_ptr<platform::SignalSink> signalBus)
    : screenManager_(std::move(screenManager)), signalBus_(std::move(signalBus)) {
  gInstance = this;
  activeScreen_ = screenManager_->CurrentActiveScreen().Subscribe(
      [this](const std::shared_ptr<IScreenPresenter>& screen) { OnStartAtLocation(screen); });
}

GameQueueActionServices::~GameQueueActionServices() {
  activeScreen_.Dispose();
  // An action still running would call back into this service when it
  // completes, and keeps itself alive until then: end it now.
  for (const auto& weak : std::exchange(started_, {})) {
    // Dispose drops the handlers without raising OnComplete, so the completion handler from
    // Dequeue does not run on a service being destroyed.
    if (const std::shared_ptr<IGameQueueAction> action = weak.lock(); action && action->isExecuting()) action->Dispose();
  }
  // A service built later may have taken over gInstance; its pointer must stay.
  if (gInstance == this) gInstance = nullptr;
}

GameQueueActionServices* GameQueueActionServices::Instance() { return gInstance; }

GameQueueActionServices::ActionList& GameQueueActionServices::ListOf(const std::string& location) {
  return queueActions_[location];
}

const GameQueueActionServices::ActionList& GameQueueActionServices::QueueAt(const std::string& location) const {
  static const ActionList kEmpty;
  auto it = queueActions_.find(location);
  return it == queueActions_.end() ? kEmpty : it->second;
}

// [SECTION] Following the current screen

void GameQueueActionServices::OnStartAtLocation(const std::shared_ptr<IScreenPresenter>& currentScreen) {
  curLocation_ = currentScreen ? currentScreen->ScreenId() : std::string();
  // Stays false when nothing waits here, so the next Insert for this location comes back to this
  // method and schedules a pass.
  isDequeuing_ = false;
  auto it = queueActions_.find(curLocation_);
  if (it != queueActions_.end() && !it->second.empty()) {
    isDequeuing_ = true;
    ScheduleDequeue(curLocation_);
  }
}

void GameQueueActionServices::ScheduleDequeue(const std::string& location) {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  if (!loop) return;
  // Counted at the end of the frame: the frame after this one.
  due_.push_back({loop->Time().frameCount, location});
  if (!endOfFrame_.Active()) {
    endOfFrame_ = loop->Add(platform::FramePhase::EndOfFrame, [this] { RunDueDequeues(); });
  }
}

void GameQueueActionServices::RunDueDequeues() {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  const std::int64_t frame = loop ? loop->Time().frameCount : 0;
  std::vector<std::string> ready;
  std::erase_if(due_, [&](const DueDequeue& item) {
    // An item scheduled in frame 10 stays at the end of frame 10 and is ready at the end of frame
    // 11, which leaves callers the rest of the frame for SetDelay, SetDependActions or
    // SetPriority.
    if (item.afterFrame >= frame) return false;
    ready.push_back(item.location);
    return true;
  });
  // Must come before the loop: an action started there may schedule a new dequeue, and a later
  // Reset would drop its registration.
  if (due_.empty()) endOfFrame_.Reset();
  for (const auto& location : ready) Dequeue(location);
}

// [SECTION] Queuing

bool GameQueueActionServices::Insert(const std::string& location, std::shared_ptr<IGameQueueAction> action,
                                     int index) {
  auto found = queueActions_.find(location);
  if (found != queueActions_.end()) {
    ActionList& list = found->second;
    int existing = PositionOf(list, action->actionId());
    if (existing >= 0) {
      std::shared_ptr<IGameQueueAction> replaced = list[static_cast<std::size_t>(existing)];
      // An id occurs once in a list, so a newcomer replaces its namesake: in place for -1, else at
      // `index` after the old entry is gone. A new b with index 0 turns [a, b, c] into [b, a, c].
      if (index < 0 || index == existing) {
        list[static_cast<std::size_t>(existing)] = std::move(action);
      } else {
        list.erase(list.begin() + existing);
        InsertAt(list, std::move(action), index);
      }
      // An entry already chosen and waiting out its delay would still start
      // and take its replacement's place: stop it and choose again.
      if (replaced->isExecuting()) {
        replaced->Dispose();
        if (location == curLocation_) Dequeue(location);
      }
      return false;
    }
    InsertAt(list, action, index);
  } else {
    queueActions_[location].push_back(action);
  }
  trackUnCompleteActions_.insert(action->actionId());
  // While a pass is under way nothing is scheduled; the running action's completion reaches the
  // new entry.
  if (location == curLocation_ && !isDequeuing_) OnStartAtLocation(screenManager_->CurrentActiveScreen().Value());
  return true;
}

bool GameQueueActionServices::Append(std::shared_ptr<IGameQueueAction> action) {
  // Copied first, because `action` is moved away in the same call.
  const std::string location = action->location();
  return Insert(location, std::move(action), -1);
}

bool GameQueueActionServices::RemoveEntry(const IGameQueueAction& action) {
  auto found = queueActions_.find(action.location());
  if (found == queueActions_.end()) return false;
  int at = PositionOf(found->second, action.actionId());
  if (at < 0) return false;
  found->second.erase(found->second.begin() + at);
  return true;
}

bool GameQueueActionServices::Remove(const IGameQueueAction& action) {
  // The id is copied and the entry held, because RemoveEntry may release the last reference to
  // `action`.
  const std::string actionId = action.actionId();
  std::shared_ptr<IGameQueueAction> entry;
  if (auto found = queueActions_.find(action.location()); found != queueActions_.end()) {
    int at = PositionOf(found->second, actionId);
    if (at >= 0) entry = found->second[static_cast<std::size_t>(at)];
  }
  if (!RemoveEntry(action)) return false;
  // An action taken out before it was chosen will never complete: its
  // dependants must not wait for it.
  if (!entry->isExecuting() && !IsQueuedAnywhere(actionId)) trackUnCompleteActions_.erase(actionId);
  return true;
}

bool GameQueueActionServices::IsQueuedAnywhere(const std::string& actionId) const {
  for (const auto& [location, list] : queueActions_)
    if (PositionOf(list, actionId) >= 0) return true;
  return false;
}

void GameQueueActionServices::UpdateIndexInQueue(const std::shared_ptr<IGameQueueAction>& action, int index) {
  auto found = queueActions_.find(action->location());
  if (found == queueActions_.end()) return;
  if (!RemoveEntry(*action)) return;
  // The index counts in the list without the action: moving a to 1 in [a, b, c] gives [b, a, c],
  // and 2 puts it at the end.
  InsertAt(found->second, action, index);
}

// Compares addresses, not ids, so an action queued under the same id after this one started keeps
// its place.
void GameQueueActionServices::RemoveExact(const std::string& location, const IGameQueueAction& action) {
  auto found = queueActions_.find(location);
  if (found == queueActions_.end()) return;
  auto& list = found->second;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == &action; });
  if (it != list.end()) list.erase(it);
}

// [SECTION] Choosing

bool GameQueueActionServices::CheckAllDependActionComplete(const IGameQueueAction& action) const {
  for (const auto& id : action.dependActions())
    if (trackUnCompleteActions_.contains(id)) return false;
  return true;
}

void GameQueueActionServices::Dequeue(const std::string& location) {
  ActionList& list = ListOf(location);
  if (list.empty()) {
    isDequeuing_ = false;
    return;
  }
  std::shared_ptr<IGameQueueAction> chosen;
  for (const auto& action : list) {
    // One still waiting out its delay holds back everything behind it.
    if (action->isExecuting()) return;
    // Passed over, not waited for: if a depends on an unfinished c, b runs first in [a, b].
    if (action->location() != curLocation_ || !CheckAllDependActionComplete(*action)) continue;
    chosen = action;
    break;
  }
  if (!chosen) return;
  IGameQueueAction& run = *chosen;
  // Both handlers must be in place before Execute, which starts an action without delay at once
  // and may even complete it. The id is erased before Dequeue so that dependants can be chosen.
  // RemoveExact matters here for an action completed during its delay, before OnStart took it out.
  run.OnComplete().Add([this, location](IGameQueueAction& done) {
    trackUnCompleteActions_.erase(done.actionId());
    RemoveExact(location, done);
    Dequeue(location);
  });
  run.OnStart().Add([this, location](IGameQueueAction& started) { RemoveExact(location, started); });
  // Only the destructor reads started_; sweeping expired entries keeps it from growing with each
  // action run.
  std::erase_if(started_, [](const std::weak_ptr<IGameQueueAction>& weak) { return weak.expired(); });
  started_.push_back(chosen);
  run.Execute();
}

}  // namespace corbelin
