#pragma once
// Receives the transition markers of a timeline: a show marker starts the
// text curtain with the marker's texts, a hide marker hides the current
// transition; neither is waited for, and their failures reach nobody. Other
// notifications are ignored. It finds the app's transition manager through
// the current container when it is first created.

#include <memory>

#include "pellucor/main/ui/transition/i_transition_manager.h"
#include "pellucor/main/ui/transition/timeline/transition_markers.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class TransitionReceiver : public platform::Cloneable<TransitionReceiver, platform::Behaviour>,
                           public platform::INotificationReceiver {
 public:
  TransitionReceiver() = default;
  TransitionReceiver(const TransitionReceiver& other) : Cloneable(other) {}

  void OnNotify(platform::Playable origin, const platform::INotification& notification,
                platform::Object* context) override;

 protected:
  void Awake() override;

 private:
  void ShowTransition(const TransitionMarker& marker);
  void HideTransition();

  std::shared_ptr<ITransitionManager> transitionManager_;
};

}  // namespace pellucor
