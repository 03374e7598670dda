/*
 * Builds a fresh list of the scene's root objects from its root transforms, keeping their order.
 */
#include "platform/scene/scene.h"

#include "platform/scene/game_object.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_) roots.push_back(&root->GetGameObject());
  return roots;
}

}  // namespace platform
