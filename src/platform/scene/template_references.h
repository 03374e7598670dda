#pragma once
// Instantiate copies references held in component fields as they are, so a
// copy's reference to an object of its own template still points into the
// template. ReboundToTree finds, for such a reference, the object at the
// same place in the tree that `within` belongs to: the same path of sibling
// indices from the tree's root, and the same position among that object's
// components of type T. A reference already inside that tree, or null, is
// returned as it is; a place the tree does not have gives null.

#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

namespace detail {
// The sibling indices from the root of `object`'s tree down to it.
inline std::vector<int> PathFromRoot(const Transform& object) {
  std::vector<int> path;
  for (const Transform* at = &object; at->Parent() != nullptr; at = at->Parent()) path.push_back(at->GetSiblingIndex());
  return {path.rbegin(), path.rend()};
}
}  // namespace detail

template <class T>
ObjectRef<T> ReboundToTree(const ObjectRef<T>& reference, const Transform& within) {
  T* target = reference.Get();
  if (!target) return reference;
  Transform& root = const_cast<Transform&>(within).Root();
  const Component* asComponent = dynamic_cast<const Component*>(target);
  const GameObject* asObject = dynamic_cast<const GameObject*>(target);
  const Transform& targetTransform = asComponent ? asComponent->GetTransform() : asObject->GetTransform();
  if (targetTransform.IsChildOf(root)) return reference;
  Transform* at = &root;
  for (int index : detail::PathFromRoot(targetTransform)) {
    if (index < 0 || index >= at->ChildCount()) return nullptr;
    at = &at->GetChild(index);
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    return ObjectRef<T>(&at->GetGameObject());
  } else {
    const std::vector<T*> mine = targetTransform.GetGameObject().template GetComponents<T>();
    const std::vector<T*> theirs = at->GetGameObject().template GetComponents<T>();
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
      if (mine[i] == target) return ObjectRef<T>(theirs[i]);
    }
    return nullptr;
  }
}

}  // namespace platform
