/*
 * Waking goes in two steps: the three references move from the template to this copy, then an
 * unset dialog or effect parent falls back to the object's own rect.
 */
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void RootUIOverlayEffect::Awake() {
  const platform::GameObject& self = GetGameObject();
  showDialog = corbelin::ReaimAtCopy(showDialog, self);
  showVfx = corbelin::ReaimAtCopy(showVfx, self);
  transitionRect = corbelin::ReaimAtCopy(transitionRect, self);
  // Null when the transform is not a RectTransform; the fallbacks then change nothing.
  auto* own = dynamic_cast<platform::RectTransform*>(&GetTransform());
  if (!showDialog) showDialog = own;
  if (!showVfx) showVfx = own;
}

}  // namespace pellucor
