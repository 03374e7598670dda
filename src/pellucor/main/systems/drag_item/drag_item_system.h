#pragma once
// Carries a draggable scene object (DragAbleItemView) with one finger, on
// the main scene's touch signals. A touch that begins on an item at rest
// picks it (a ray from the main camera must hit a collider of a rigid body
// whose object holds the item); moving the finger moves the item along its
// plane, never below the height it was picked at; lifting the finger sends
// it back to where it was picked, over MoveToStartPositionDuration. Only an
// item at rest can be picked, so one on its way back cannot be caught.
//
// Picking and moving happen only while IsActive; letting go does not look
// at it. Not a scene object: one instance, made at scene start, living as
// long as the scene.

#include <memory>

#include <glm/vec3.hpp>

#include "pellucor/main/systems/drag_item/drag_able_item_view.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace pellucor {

class DragItemSystem {
 public:
  static constexpr float MoveToStartPositionDuration = 1.0F;

  explicit DragItemSystem(std::shared_ptr<platform::SignalBus> signalBus);
  virtual ~DragItemSystem() = default;
  DragItemSystem(const DragItemSystem&) = delete;
  DragItemSystem& operator=(const DragItemSystem&) = delete;

  // Whether touches pick and move items (false at construction).
  bool IsActive = false;
  void ActiveSystem(bool isActive) { IsActive = isActive; }

  // The item being carried, or null.
  DragAbleItemView* CurrentItemDrag() const { return currentItemDrag_.Get(); }

  virtual void OnBeginTouch(const BeginTouchSignal& signal);
  virtual void OnDragTouch(const DragTouchSignal& signal);
  // Lets the carried item go (nothing when none is carried).
  virtual void OnExitTouch(const ExitTouchSignal& signal);

 protected:
  platform::SignalBus& SignalBus() const { return *signalBus_; }

  platform::ObjectRef<DragAbleItemView> currentItemDrag_;
  glm::vec3 startDragPosition{0.0F};
  glm::vec3 dragOffset{0.0F};  // the picked point on the item's plane minus startDragPosition

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  platform::SignalSubscription beginTouch_;
  platform::SignalSubscription dragTouch_;
  platform::SignalSubscription exitTouch_;
};

}  // namespace pellucor
