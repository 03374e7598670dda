#include "tintfold/common/engine_utils.h"

#include <vector>

#include "platform/ui/layout/layout_rebuilder.h"

namespace tintfold::EngineUtils {

void ClearChildren(const platform::Component& component) {
  // A copy: destroying does not change the list before the end of the
  // frame, but the list is the transform's own.
  const std::vector<platform::Transform*> children = component.GetTransform().Children();
  for (platform::Transform* child : children) platform::Destroy(child->GetGameObject());
}

platform::Transform* Parent(const platform::Component& component) { return component.GetTransform().Parent(); }

platform::RectTransform* UiRect(const platform::Component& component) {
  return dynamic_cast<platform::RectTransform*>(&component.GetTransform());
}

void RebuildLayoutNow(platform::RectTransform& rect) { platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }

void ForChildren(platform::Transform& transform, const std::function<void(platform::Transform&)>& action) {
  const std::vector<platform::Transform*> children = transform.Children();
  for (platform::Transform* child : children) action(*child);
}

}  // namespace tintfold::EngineUtils
