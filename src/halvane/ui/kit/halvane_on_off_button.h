#pragma once
// A two-state switch: one object shown while on, another while off, on a
// button of the same object.

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace halvane {

class HalvaneOnOffButton : public platform::Cloneable<HalvaneOnOffButton, platform::Behaviour> {
 public:
  HalvaneOnOffButton() = default;
  HalvaneOnOffButton(const HalvaneOnOffButton& other);

  // Set in the editor.
  platform::ObjectRef<platform::GameObject> onObjects;
  platform::ObjectRef<platform::GameObject> offObjects;
  bool isOn = false;

  // The button on the same object, looked up on each read.
  platform::Button* Button() const { return GetComponent<platform::Button>(); }

  // Remembers the state and shows the object of that state only.
  void SetOnOff(bool on);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace halvane
