#include "halvane/ui/effects/halvane_auto_size_box_2d_collider.h"

#include <stdexcept>

#include "platform/physics/box_collider_2d.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

void HalvaneAutoSizeBox2DColliderWithRectTransform::Fit() {
  auto* collider = GetGameObject().GetComponent<platform::BoxCollider2D>();
  auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
  if (!collider || !rect)
    throw std::logic_error("HalvaneAutoSizeBox2DColliderWithRectTransform on " + GetGameObject().Name() +
                           " needs a BoxCollider2D and a RectTransform");
  const platform::Rect area = rect->GetRect();
  collider->SetSize({area.width, area.height});
}

}  // namespace halvane
