#pragma once
// The DIY spoon: parked outside the bowl and hidden until a mix step, then
// moved into the bowl, stirred in a circle one step per mixing progress,
// and moved out again. Its root object is the component's object.

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class SpoonView : public platform::Cloneable<SpoonView> {
 public:
  static constexpr double MoveDuration = 1.0;

  SpoonView() = default;
  SpoonView(const SpoonView& other) = default;

  // [SECTION] Scene settings
  float yPos = 0.0F;
  float radius = 0.5F;
  float speed = 1.0F;  // turns per second of stirring
  platform::ObjectRef<platform::Transform> spoonObj;
  platform::ObjectRef<platform::Transform> center;
  platform::ObjectRef<platform::Transform> startPosition;  // parking point
  platform::ObjectRef<platform::Transform> position;       // stirring point

  // Moves the spoon to the stirring point (isActive) or the parking point:
  // at once, or over 1 s linearly (the task waits for it); then the root is
  // shown when isActive, hidden otherwise.
  platform::Task<> SetActiveSpoon(bool isActive, bool immediate);
  // One step round the circle: the angle grows by the frame's scaled time
  // times speed (that increment wrapped to below one turn).
  void OnRotateSpoon();
  // The angle so far, in turns.
  float Range() const { return range_; }

 protected:
  void OnDisable() override { range_ = 0.0F; }

 private:
  float range_ = 0.0F;
};

}  // namespace pellucor
