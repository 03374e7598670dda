#pragma once
// An action that plays a tween and completes when the tween completes or is
// killed. The tween is paused when the action is made, so it waits in the
// queue; its own completion and kill callbacks are replaced by the action's.

#include <string>

#include "corbelin/screenflow/queue_action/base_queue_action.h"
#include "platform/tweens/tween.h"

namespace corbelin {

class PlayTweenQueueAction : public BaseQueueAction {
 public:
  PlayTweenQueueAction(platform::Tween tween, std::string actionId, std::string location);

  // Sets the tween's completion and kill callbacks to Complete, then runs
  // the base Execute. When both fire, the second Complete finds no handlers.
  void Execute() override;

  const platform::Tween& GetTween() const { return tween_; }

 protected:
  // OnStart, then plays the tween. A tween that has already ended completes
  // the action at once, so its queue goes on.
  void Action() override;

 private:
  platform::Tween tween_;
};

}  // namespace corbelin
