#pragma once
// Turns the touch screen into the main scene's one-finger touch signals,
// once per frame: a touch that begins fires BeginTouchSignal, one that
// moves or rests DragTouchSignal (with its movement since the last frame),
// one that ends or is cancelled ExitTouchSignal. With no finger, or with
// two or more, nothing is fired, so a drag in progress neither moves nor
// ends while a second finger is down. Positions are screen pixels, z 0.
//
// A touch that begins while a popup is open (the screen manager's stack
// holds one), or on a button of the UI (what the event system would click
// there), belongs to the UI: the scene below gets none of its signals, to
// its end, so a tap on a button cannot also open a gift box or pick a food
// behind it.
//
// Bound in the main scene to itself and its interfaces, so the container
// ticks it.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class PlayerInputSystem : public platform::ITickable {
 public:
  using Interfaces = platform::Contracts<platform::ITickable>;
  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager>;

  // Without a screen manager no touch is held back.
  explicit PlayerInputSystem(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::IScreenManager> screenManager = nullptr);

  void Tick() override;

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  bool BelongsToTheUi(const glm::vec2& position) const;

  // The finger of a touch that began on the UI, until it ends.
  std::optional<int> uiFinger_;
};

}  // namespace pellucor
