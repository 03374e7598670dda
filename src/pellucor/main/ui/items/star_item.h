#pragma once
// One star of the cooking result: hidden when created; shown, it grows from
// nothing to full size.

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class StarItem : public platform::Cloneable<StarItem, platform::Behaviour> {
 public:
  StarItem() = default;
  StarItem(const StarItem& other);

  // Set in the editor.
  platform::ObjectRef<platform::GameObject> star;

  // Shown: active, then scaled to 1 over `duration` (OutBack); the task ends
  // with the tween. Hidden: inactive at scale 0, at once.
  platform::Task<> SetActiveStar(bool isActive, float duration);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
