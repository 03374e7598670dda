#pragma once
// One mark of a check-point bar: lit (activeObj) or not (deActiveObj).

#include "platform/scene/game_object.h"

namespace pellucor {

class CheckPointItem : public platform::Cloneable<CheckPointItem, platform::Behaviour> {
 public:
  CheckPointItem() = default;
  CheckPointItem(const CheckPointItem& other);

  // Set in the editor.
  platform::ObjectRef<platform::GameObject> activeObj;
  platform::ObjectRef<platform::GameObject> deActiveObj;

  void SetActiveCheckPoint(bool isActive);
  bool IsLit() const { return lit_; }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  bool lit_ = false;
};

}  // namespace pellucor
