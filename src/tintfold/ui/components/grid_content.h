#pragma once
// A grid's scroll rect forgets its content when its view is copied from a
// template; the view gives it back its own child "Content" when it wakes.

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace tintfold {

inline void AttachGridContent(platform::Component& grid) {
  auto* scroll = grid.GetComponent<platform::ScrollRect>();
  if (!scroll || scroll->Content()) return;
  for (platform::Transform* child : grid.GetTransform().Children()) {
    if (child->GetGameObject().Name() == "Content") {
      scroll->SetContent(dynamic_cast<platform::RectTransform*>(child));
      return;
    }
  }
}

}  // namespace tintfold
