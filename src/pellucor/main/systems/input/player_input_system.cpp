/*
 * Each tick reads at most one touch and either keeps it for the UI or turns its phase into one
 * signal on the bus. Who owns a touch is decided once, in its Began phase, and remembered by
 * finger id, so later phases only compare ids and a drag that slides onto a button stays with the
 * scene.
 */
#include "pellucor/main/systems/input/player_input_system.h"

#include <string>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace pellucor {

PlayerInputSystem::PlayerInputSystem(std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<corbelin::IScreenManager> screenManager)
    : signalBus_(std::move(signalBus)), screenManager_(std::move(screenManager)) {}

bool PlayerInputSystem::BelongsToTheUi(const glm::vec2& position) const {
  if (screenManager_ && screenManager_->IsPopupOpen()) return true;
  const platform::EventSystem* events = platform::EventSystem::Current();
  return events && events->IsActiveAndEnabled() && events->ClickTargetAt(position) != nullptr;
}

void PlayerInputSystem::Tick() {
  if (platform::Input::TouchCount() != 1) return;
  const platform::Touch touch = platform::Input::GetTouch(0);
  if (touch.phase == platform::TouchPhase::Began) {
    // Drops an id whose end was never seen, such as a finger lifted while a second one was down; a
    // new touch reusing that id would otherwise be held back.
    uiFinger_.reset();
    if (BelongsToTheUi(touch.position)) uiFinger_ = touch.fingerId;
  }
  if (uiFinger_ && *uiFinger_ == touch.fingerId) {
    if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
      uiFinger_.reset();
    }
    // The ending phase is kept back too, so the scene gets no exit without a begin.
    return;
  }
  const glm::vec3 position(touch.position, 0.0F);
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      signalBus_->Fire(BeginTouchSignal{position});
      return;
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary:
      signalBus_->Fire(DragTouchSignal{position, glm::vec3(touch.deltaPosition, 0.0F)});
      return;
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Canceled:
      signalBus_->Fire(ExitTouchSignal{position});
      return;
  }
  throw corbelin::ArgumentOutOfRangeError("phase", std::to_string(static_cast<int>(touch.phase)));
}

}  // namespace pellucor
