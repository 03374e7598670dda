/*
 * Plays a timeline as a queued action. Execute subscribes to the director's stop before the base
 * class runs, Action starts playback, and the stop event ends in Complete.
 */
#include "corbelin/screenflow/queue_action/play_director_queue_action.h"

#include <utility>

namespace corbelin {

PlayDirectorQueueAction::PlayDirectorQueueAction(platform::ObjectRef<platform::PlayableDirector> director,
                                                 std::string actionId, std::string location)
    : BaseQueueAction(std::move(actionId), std::move(location)), director_(director) {}

void PlayDirectorQueueAction::Execute() {
  if (platform::PlayableDirector* director = director_.Get()) {
    stopped_ = director->Stopped().Subscribe([this](platform::PlayableDirector*) { Complete(); });
  }
  BaseQueueAction::Execute();
}

void PlayDirectorQueueAction::Action() {
  // Starting takes the action out of its queue, so this reference keeps the object alive until the
  // method returns.
  const std::shared_ptr<BaseQueueAction> keep = weak_from_this().lock();
  BaseQueueAction::Action();
  platform::PlayableDirector* director = director_.Get();
  if (!director) {
    Complete();
    return;
  }
  director->Play();
}

void PlayDirectorQueueAction::Dispose() {
  BaseQueueAction::Dispose();
  stopped_.Dispose();
}

}  // namespace corbelin
