/*
 * Fills in missing UI roots when the canvas wakes; roots already set are kept and uiCamera is
 * untouched.
 */
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"

namespace corbelin {

void RootUICanvas::Awake() {
  platform::Transform& own = GetTransform();
  if (!rootUIShowTransform) rootUIShowTransform = own;
  if (!rootUIClosedTransform) rootUIClosedTransform = own;
  if (!rootUIOverlayTransform) rootUIOverlayTransform = own;
}

}  // namespace corbelin
