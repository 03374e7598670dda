#pragma once
// One line of a cut-scene dialog, as a dialog receiver holds it.

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace pellucor {

struct DialogData {
  std::string message;  // may hold the placeholder "{}"
  float pausePerLetter = 0.1F;  // seconds between letters
  platform::ObjectRef<platform::Transform> dialogHolder;  // the bubble is placed over it
  bool showMainCharacterName = false;
  bool showCharacterName = false;
  std::string characterId;

  bool DontShowMainCharacterName() const { return !showMainCharacterName; }
};

}  // namespace pellucor
