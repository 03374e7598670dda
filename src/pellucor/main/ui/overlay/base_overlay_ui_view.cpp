/*
 * Re-parents an overlay view, then zeroes the local position that SetParent with false keeps.
 */
#include "pellucor/main/ui/overlay/base_overlay_ui_view.h"

namespace pellucor {

void BaseOverlayUIView::SetViewParent(platform::Transform* parent) {
  platform::Transform& transform = GetTransform();
  transform.SetParent(parent, false);
  transform.SetLocalPosition({0.0F, 0.0F, 0.0F});
}

}  // namespace pellucor
