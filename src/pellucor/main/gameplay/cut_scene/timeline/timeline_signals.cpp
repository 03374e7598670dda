/*
 * Turns timeline notifications into signals on the bus: OnNotify compares the notification's id
 * with `markerId` and calls the receiver's fire method on a match. The dialog receiver looks up
 * the bus when it first fires, the game event receiver in Awake.
 */
#include "pellucor/main/gameplay/cut_scene/timeline/timeline_signals.h"

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/gameplay/cut_scene/events/cut_scene_events.h"
#include "pellucor/signals/main_scene_signals.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "platform/di/di_container.h"

namespace pellucor {

void DialogTimelineSignal::Awake() {
  dialogData.dialogHolder = RebindInContent(dialogData.dialogHolder, *this);
}

void DialogTimelineSignal::FireSignalDialog() {
  // The copy constructor leaves the bus out, so a copied receiver looks it up at its own first
  // dialog line and then keeps it.
  if (!signalBus_) signalBus_ = corbelin::ContainerUtils::GetCurrentContainer().Resolve<platform::SignalBus>();
  signalBus_->Fire(ShowDialogSignal{dialogData});
}

void DialogTimelineSignal::OnNotify(platform::Playable, const platform::INotification& notification, platform::Object*) {
  if (notification.NotificationId() == markerId) FireSignalDialog();
}

void GameEventTimelineSignal::Awake() {
  if (!SignalBus) SignalBus = corbelin::ContainerUtils::GetCurrentContainer().Resolve<platform::SignalBus>();
}

void GameEventTimelineSignal::FireGameEventSignal() {
  // A receiver without an event returns here with its flag still down.
  if (isFireSignal_ || GameEvent() == std::type_index(typeid(void))) return;
  // Raised before Fire, so a handler that leads back into this method fires nothing more.
  isFireSignal_ = true;
  SignalBus->Fire(ExecuteGameEventSignal{GameEvent()});
}

void GameEventTimelineSignal::OnNotify(platform::Playable, const platform::INotification& notification,
                                       platform::Object*) {
  if (notification.NotificationId() == markerId) FireGameEventSignal();
}

std::type_index SelectCutSceneTimelineSignal::GameEvent() const { return typeid(SelectCutSceneEvent); }

}  // namespace pellucor
