#pragma once
// Reference fields of a view that are set on its template (as an editor would
// set them) still point into the template after the view is copied. A view
// re-aims them at the same place in its own copy when it wakes: the object
// reached by the same child indices from the root, and the component of the
// same type at the same rank on it. References to objects outside every
// template are kept.

#include <cstddef>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {

namespace detail {
// The component of `self`'s tree that stands where `target` (on `source`'s
// object) stands in its own: the object reached from `self` by the sibling
// indices of `path` (deepest first), and on it the T of the same rank; null
// when that object does not exist.
template <class T>
T* CounterpartAlong(const std::vector<int>& path, const platform::GameObject& self, const platform::Component& source,
                    const T* target) {
  const platform::GameObject* place = &self;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    platform::Transform& here = place->GetTransform();
    if (*it >= here.ChildCount()) return nullptr;
    place = &here.GetChild(*it).GetGameObject();
  }
  const std::vector<T*> sources = source.GetGameObject().template GetComponents<T>();
  const std::vector<T*> copies = place->template GetComponents<T>();
  for (std::size_t rank = 0; rank < sources.size() && rank < copies.size(); ++rank) {
    if (sources[rank] == target) return copies[rank];
  }
  return nullptr;
}
}  // namespace detail

// `ref` re-aimed inside `self`'s tree: kept when it already points there,
// null when it is null or its place does not exist in `self`'s tree. `self`
// is the copy of the root of the template that `ref` points into.
template <class T>
platform::ObjectRef<T> ReaimAtCopy(const platform::ObjectRef<T>& ref, const platform::GameObject& self) {
  T* target = ref.Get();
  if (!target) return nullptr;
  platform::Component* component = dynamic_cast<platform::Component*>(target);
  if (!component) return nullptr;
  platform::Transform& targetTransform = component->GetTransform();
  if (targetTransform.IsChildOf(self.GetTransform())) return ref;
  // Only references into a template are re-aimed; others stay as they are.
  const platform::SceneManager* scenes = platform::SceneManager::Current();
  if (!scenes || &component->GetGameObject().GetScene() != &scenes->TemplateStore()) return ref;

  std::vector<int> path;
  for (platform::Transform* at = &targetTransform; at->Parent(); at = at->Parent()) {
    path.push_back(at->GetSiblingIndex());
  }
  return detail::CounterpartAlong(path, self, *component, target);
}

// Each of `refs` re-aimed inside `self`'s tree, as ReaimAtCopy does.
template <class... Refs>
void ReaimAllAtCopy(const platform::GameObject& self, Refs&... refs) {
  ((refs = ReaimAtCopy(refs, self)), ...);
}

// The same for a reference to an object.
inline platform::ObjectRef<platform::GameObject> ReaimObjectAtCopy(const platform::ObjectRef<platform::GameObject>& ref,
                                                                   const platform::GameObject& self) {
  platform::GameObject* target = ref.Get();
  if (!target) return nullptr;
  platform::ObjectRef<platform::Transform> transform = ReaimAtCopy<platform::Transform>(&target->GetTransform(), self);
  if (!transform) return nullptr;
  return &transform->GetGameObject();
}

// For a widget anywhere inside a template (not only its root): `ref`
// re-aimed from `source`, the template object the widget was copied from, to
// `self`, the widget's own object in the copy. References below `source` go
// to the same place below `self` (null when that place does not exist);
// others are kept. A widget remembers `source` in its copy constructor.
template <class T>
platform::ObjectRef<T> ReaimFromSource(const platform::ObjectRef<T>& ref, const platform::GameObject* source,
                                       const platform::GameObject& self) {
  T* target = ref.Get();
  if (!target || !source || source == &self) return ref;
  platform::Component* component = dynamic_cast<platform::Component*>(target);
  if (!component) return ref;
  platform::Transform& targetTransform = component->GetTransform();
  const platform::Transform& sourceTransform = source->GetTransform();
  if (&targetTransform != &sourceTransform && !targetTransform.IsChildOf(sourceTransform)) return ref;
  std::vector<int> path;
  for (platform::Transform* at = &targetTransform; at != &sourceTransform; at = at->Parent()) {
    path.push_back(at->GetSiblingIndex());
  }
  return detail::CounterpartAlong(path, self, *component, target);
}

// The same for a reference to an object.
inline platform::ObjectRef<platform::GameObject> ReaimObjectFromSource(
    const platform::ObjectRef<platform::GameObject>& ref, const platform::GameObject* source,
    const platform::GameObject& self) {
  platform::GameObject* target = ref.Get();
  if (!target) return nullptr;
  platform::ObjectRef<platform::Transform> transform =
      ReaimFromSource<platform::Transform>(&target->GetTransform(), source, self);
  if (!transform) return nullptr;
  return &transform->GetGameObject();
}

}  // namespace corbelin
