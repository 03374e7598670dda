/*
 * Passes clicks on to the onClick_ listeners, dropping those that arrive while unusable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace platform
