/*
 * Queues plain callback actions, moves queued ones, and settles the location of an action that was
 * given none.
 */
#include "corbelin/screenflow/queue_action/game_queue_action_context.h"

namespace corbelin {

std::shared_ptr<IGameQueueAction> GameQueueActionContext::AddCommonActionToQueueAction(
    std::function<void(IGameQueueAction&)> callback, const std::string& actionId, const std::string& location,
    bool autoHandleComplete) {
  auto action = std::make_shared<BaseQueueAction>(actionId, location);
  // Runs when the action starts, not when it is queued. An empty callback is skipped, yet with
  // autoHandleComplete the action still completes and the queue moves on.
  action->OnStart().Add([callback = std::move(callback), autoHandleComplete](IGameQueueAction& started) {
    if (callback) callback(started);
    if (autoHandleComplete) started.Complete();
  });
  return Queue(std::move(action));
}

std::shared_ptr<IGameQueueAction> GameQueueActionContext::SetPriority(const std::shared_ptr<IGameQueueAction>& action,
                                                                      int priority) {
  gameQueueActionServices_->UpdateIndexInQueue(action, priority);
  return action;
}

std::string GameQueueActionContext::GetCurrentLocation(const std::string& location) const {
  if (!location.empty()) return location;
  // Without an active screen the result is "", the same key the service uses for its current
  // location then.
  const std::shared_ptr<IScreenPresenter>& screen = screenManager_->CurrentActiveScreen().Value();
  return screen ? screen->ScreenId() : std::string();
}

}  // namespace corbelin
