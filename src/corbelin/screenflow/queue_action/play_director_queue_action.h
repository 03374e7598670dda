#pragma once
// An action that plays a timeline and completes when the timeline player
// reports that it stopped (at its end, or stopped by other code).

#include <memory>
#include <string>

#include "corbelin/screenflow/queue_action/base_queue_action.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/object.h"
#include "platform/timeline/playable_director.h"

namespace corbelin {

class PlayDirectorQueueAction : public BaseQueueAction {
 public:
  PlayDirectorQueueAction(platform::ObjectRef<platform::PlayableDirector> director, std::string actionId,
                          std::string location);

  // Listens for the director's stop, then runs the base Execute.
  void Execute() override;
  // The base Dispose, then stops listening.
  void Dispose() override;

  const platform::ObjectRef<platform::PlayableDirector>& Director() const { return director_; }

 protected:
  // OnStart, then plays the director. A director that no longer exists
  // completes the action at once, so its queue goes on.
  void Action() override;

 private:
  platform::ObjectRef<platform::PlayableDirector> director_;
  platform::Subscription stopped_;
};

}  // namespace corbelin
