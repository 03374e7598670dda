/*
 * Runs a tween as a queued action: the constructor pauses it, Execute points its end callbacks at
 * Complete, and Action resumes it.
 */
#include "corbelin/screenflow/queue_action/play_tween_queue_action.h"

#include <memory>
#include <utility>

namespace corbelin {

PlayTweenQueueAction::PlayTweenQueueAction(platform::Tween tween, std::string actionId, std::string location)
    : BaseQueueAction(std::move(actionId), std::move(location)), tween_(std::move(tween)) {
  tween_.Pause();
}

void PlayTweenQueueAction::Execute() {
  // The callbacks hold a weak reference, so a tween that outlives the action does not call into a
  // destroyed object.
  std::weak_ptr<BaseQueueAction> weak = weak_from_this();
  auto complete = [weak] {
    if (auto self = weak.lock()) self->Complete();
  };
  tween_.OnComplete(complete).OnKill(complete);
  BaseQueueAction::Execute();
}

void PlayTweenQueueAction::Action() {
  const std::shared_ptr<BaseQueueAction> keep = weak_from_this().lock();
  BaseQueueAction::Action();
  if (!tween_.IsActive()) {
    Complete();
    return;
  }
  tween_.Play();
}

}  // namespace corbelin
