#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectiveInteractable(GetGameObject());
}

}  // namespace platform
