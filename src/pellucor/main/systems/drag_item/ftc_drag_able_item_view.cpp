/*
 * Runs the drag hint of one food. Init fetches the services and notes where the hand rests,
 * enabling subscribes to ShowDragFoodSignal, each such signal asks the tutorial system for a hint
 * from the food to its target, and a drag hides the hint and resets the hand.
 */
#include "pellucor/main/systems/drag_item/ftc_drag_able_item_view.h"

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"

namespace pellucor {

FtcDragAbleItemView::FtcDragAbleItemView(const FtcDragAbleItemView& other)
    : Cloneable(other), virtualHandPos(other.virtualHandPos) {}

void FtcDragAbleItemView::Init() {
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  ftcDragItemSystem = container.Resolve<FtcDragItemSystem>();
  tutorialSystem = container.Resolve<TutorialSystem>();
  signalBus = container.Resolve<platform::SignalSink>();
  // DisableHandTutorial returns the hand here. Without a hand the value stays zero and is not
  // applied.
  if (platform::Transform* hand = virtualHandPos.Get()) virtualHandStartPos = hand->LocalPosition();
}

void FtcDragAbleItemView::OnEnable() {
  EnableView();
  if (signalBus) {
    showDragFood_ = signalBus->Subscribe<ShowDragFoodSignal>([this](const ShowDragFoodSignal&) { ShowHandTutorial(); });
  }
}

// Ends what OnEnable subscribed, so a disabled food does not answer the signal.
void FtcDragAbleItemView::OnDisable() { showDragFood_.Unsubscribe(); }

void FtcDragAbleItemView::OnDrag() {
  DragAbleItemView::OnDrag();
  DisableHandTutorial();
}

void FtcDragAbleItemView::ShowHandTutorial() {
  const platform::Transform* bowl = target.Get();
  if (!tutorialSystem || !bowl) return;
  tutorialSystem->ShowDragTutorialFromWorld(virtualHandPos, GetTransform().Position(), bowl->Position(),
                                            HandTutorialDuration, platform::Ease::Linear);
}

void FtcDragAbleItemView::DisableHandTutorial() {
  // With the drag system off, neither the hint nor the hand is touched.
  if (!ftcDragItemSystem || !ftcDragItemSystem->IsActive) return;
  tutorialSystem->HideTutorial(virtualHandPos);
  if (platform::Transform* hand = virtualHandPos.Get()) hand->SetLocalPosition(virtualHandStartPos);
}

}  // namespace pellucor
