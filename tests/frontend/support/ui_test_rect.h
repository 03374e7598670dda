#pragma once
// A UI rectangle for front-end tests, placed by its lower-left corner in the
// canvas's units, so a test can say where a widget lies on the screen.

#include <string>

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace frontend::testing {

inline platform::RectTransform& LowerLeftRect(const std::string& name, platform::Transform& parent,
                                              glm::vec2 lowerLeft, glm::vec2 size) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&parent, false);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(lowerLeft);
  return rect;
}

}  // namespace frontend::testing
