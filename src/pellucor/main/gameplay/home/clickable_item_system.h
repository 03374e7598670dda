#pragma once
// The taps on the home items: while the system is active, a touch that
// begins over an item's rigid body runs the item. The main game states turn
// it on in the hub and while the cat is fed, and off when they are left.

#include <memory>

#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

struct BeginTouchSignal;

class ClickableItemSystem {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  explicit ClickableItemSystem(std::shared_ptr<platform::SignalBus> signalBus);

  void SetActiveSystem(bool isActive) { IsActive = isActive; }
  bool IsActiveSystem() const { return IsActive; }
  // Casts the main camera's ray through the touch and runs the ClickableItem
  // of the rigid body it hits; nothing while inactive or on a miss.
  void OnBeginTouch(const BeginTouchSignal& signal);

  bool IsActive = false;

 private:
  platform::SignalSubscription beginTouch_;
};

}  // namespace pellucor
