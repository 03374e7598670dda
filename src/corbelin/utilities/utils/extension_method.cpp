/*
 * Builds a scene object's path by following parent links up to the root and then writing the
 * collected names in reverse; both Path overloads end in that walk.
 */
#include "corbelin/utilities/utils/extension_method.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace corbelin {

std::string ExtensionMethod::GetPath(const platform::Transform& transform) {
  std::vector<const platform::Transform*> chain;
  for (const platform::Transform* t = &transform; t != nullptr; t = t->Parent()) chain.push_back(t);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The test looks at the text so far, so an empty root name leaves no leading separator.
    if (!path.empty()) path += '/';
    path += (*it)->GetGameObject().Name();
  }
  return path;
}

std::string ExtensionMethod::Path(const platform::GameObject& object) {
  return GetPath(object.GetTransform());
}

std::string ExtensionMethod::Path(const platform::Component& component) {
  return GetPath(component.GetTransform());
}

}  // namespace corbelin
