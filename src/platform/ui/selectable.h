#pragma once
// The base of widgets the player uses (buttons and the like): an own
// interactable flag that combines with the canvas groups above. A widget that
// is not interactable still catches hits (it stays in front of what is behind
// it) but does not act on them.

#include "platform/scene/game_object.h"

namespace platform {

class Selectable : public Behaviour {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Own flag, and every canvas group above allows interaction.
  bool IsInteractable() const;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

 private:
  bool interactable_ = true;
};

}  // namespace platform
