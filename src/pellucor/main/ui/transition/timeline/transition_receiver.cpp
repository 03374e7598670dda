/*
 * Turns timeline notifications into calls on the transition manager. Awake resolves the manager
 * once, and OnNotify picks show or hide by the notification's class; without a manager both do
 * nothing.
 */
#include "pellucor/main/ui/transition/timeline/transition_receiver.h"

#include <stdexcept>

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/ui/transition/text_transition_presenter.h"
#include "platform/di/di_container.h"

namespace pellucor {

void TransitionReceiver::Awake() {
  try {
    transitionManager_ = corbelin::ContainerUtils::GetCurrentContainer().TryResolve<ITransitionManager>();
  } catch (const std::logic_error&) {
    transitionManager_ = nullptr;  // no container alive: the markers do nothing
  }
}

void TransitionReceiver::OnNotify(platform::Playable /*origin*/, const platform::INotification& notification,
                                  platform::Object* /*context*/) {
  // The cast tests the dynamic type, since both markers report the same id.
  if (const auto* marker = dynamic_cast<const TransitionMarker*>(&notification)) {
    ShowTransition(*marker);
  } else if (dynamic_cast<const HideTransitionMaker*>(&notification)) {
    HideTransition();
  }
}

void TransitionReceiver::ShowTransition(const TransitionMarker& marker) {
  if (transitionManager_) {
    // Passing the model by value copies the marker's texts, so the running show does not depend on
    // the marker staying alive.
    transitionManager_->ShowTransition<TextTransitionPresenter, TextTransitionModel>(marker.Model()).Forget();
  }
}

void TransitionReceiver::HideTransition() {
  if (transitionManager_) transitionManager_->HideTransition().Forget();
}

}  // namespace pellucor
