/*
 * Answers where a graphic sits and whether a point hits it, looking up its transform and the
 * canvas above it afresh on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* Graphic::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (auto* canvas = t->GetGameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
  // Built on the first call and then shared, so changing it changes each graphic without its own
  // material.
  static const std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material");
  return material;
}

bool Graphic::IsRaycastLocationValid(const glm::vec2& /*point*/) const { return true; }

bool Graphic::HitTest(const glm::vec2& point) const {
  const RectTransform* rect = GetRectTransform();
  return rect && rect->ContainsWorldPoint(point) && IsRaycastLocationValid(point);
}

}  // namespace platform
