#pragma once
// Scene objects: a name, an active flag, a Transform and components in order.
//
// GameObjects are owned by the SceneManager (SceneManager::Current()); code
// holds them by reference for the moment and by ObjectRef<GameObject> across
// frames, since a destroyed object tests as absent through its handles.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Scene;
class SceneManager;
class GameObject;

GameObject& Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace);
GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent);
void Destroy(GameObject& object);
void DestroyImmediate(GameObject& object);

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new, active object in `scene` (default: the active scene of the current
  // SceneManager), owned by that scene's manager. TTransform replaces the plain Transform (a rect transform).
  // Throws std::logic_error when there is no SceneManager or `scene` is not
  // loaded.
  template <class TTransform = Transform>
  static GameObject& Create(std::string name = "GameObject", Scene* scene = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto transform = std::make_unique<TTransform>();
    transform->frameHooks_ = FrameHooksOf::Mask<TTransform>();
    return CreateImpl(std::move(name), std::move(transform), scene);
  }
  // A new object in the template store: outside every loaded scene, never woken
  // nor updated, only copied by Instantiate.
  template <class TTransform = Transform>
  static GameObject& CreateTemplate(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto transform = std::make_unique<TTransform>();
    transform->frameHooks_ = FrameHooksOf::Mask<TTransform>();
    return CreateTemplateImpl(std::move(name), std::move(transform));
  }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, all its ancestors active, and in a loaded scene.
  bool ActiveInHierarchy() const;
  // Runs the enable/disable hooks of the object and its children at once.
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  // The scene the object belongs to (the template store for templates).
  Scene& GetScene() const { return *scene_; }
  // True once Destroy was called (the object is still alive until the end of
  // the frame).
  bool IsDestroyRequested() const { return destroyRequested_ || destroyed_; }

  // Adds a component built from `args`. On an active object its Awake and
  // OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameHooks_ = FrameHooksOf::Mask<T>();
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }

  // The first component whose dynamic type is T or derives from T (interfaces
  // included), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }
  // Searches this object then its descendants depth-first in sibling order.
  // Objects that are inactive themselves, or under an inactive one, are
  // skipped unless includeInactive (the scene's state does not matter, so
  // templates can be searched too).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& object) {
      for (T* match : object.GetComponents<T>()) found.push_back(match);
      return true;
    });
    return found;
  }
  // Every component, the Transform first.
  std::vector<Component*> AllComponents() const;
  // The same without a copy of the list, for walks that add and remove
  // nothing: ComponentAt(0) is the Transform; index < ComponentCount().
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

 private:
  friend class SceneManager;
  friend class Transform;
  friend class Behaviour;
  friend GameObject& Instantiate(const GameObject&, Transform*, bool);
  friend GameObject& Instantiate(const GameObject&, const glm::vec3&, const glm::quat&, Transform*);
  friend void Destroy(GameObject&);
  friend void DestroyImmediate(GameObject&);
  friend void DestroyImmediate(Component&);
  template <class TTransform>
  friend TTransform& ReplaceTransform(GameObject&);
  explicit GameObject(std::string name);
  // Puts `transform` (with its type's frame hooks) in place of the object's
  // transform (see ReplaceTransform).
  void ReplaceTransformWith(std::unique_ptr<Transform> transform, std::uint8_t frameHooks);

  // Copies `source` and its children into `out` (pre-order), the copies
  // linked to each other but to nothing else.
  static void CloneTree(const GameObject& source, GameObject* parentCopy,
                        std::vector<std::unique_ptr<GameObject>>& out);

  static GameObject& CreateImpl(std::string name, std::unique_ptr<Transform> transform,
                                Scene* scene);
  static GameObject& CreateTemplateImpl(std::string name, std::unique_ptr<Transform> transform);
  void AttachComponent(std::unique_ptr<Component> component);
  // Active self up the parent chain, whatever the scene.
  bool ActiveInTree() const;
  // Visits this object and its descendants; `visit` returns false to stop.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInTree()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->Children()) {
      if (!child->GetGameObject().VisitTree(includeInactive, visit)) return false;
    }
    return true;
  }

  std::string name_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;
  SceneManager* manager_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
};

// [SECTION] Copies and destruction

// A deep copy of `original` (children and components; names kept, the copy's
// root named original + "(Clone)"), placed under `parent` (null: a root of
// the active scene). Without a parent, or with instantiateInWorldSpace, the
// copy keeps the original's world placement; else the original's local values
// apply under `parent`.
// The copy is active when the original is active itself: its Awake/OnEnable
// run before this returns. Throws std::logic_error, creating nothing, when a
// component cannot be cloned.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool instantiateInWorldSpace = false);
// The same, the copy's root placed at a world position and rotation.
GameObject& Instantiate(const GameObject& original, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent = nullptr);

// Destroys the object and its children at the end of the frame (the loop's
// DeferredDestroy phase): OnDisable, then OnDestroy, then every handle tests
// absent. Calling it again, or on a destroyed handle, does nothing.
void Destroy(GameObject& object);
void Destroy(const ObjectRef<GameObject>& object);
// The same at once (tests, teardown, scene unloads).
void DestroyImmediate(GameObject& object);

// Takes `component` off its object at once (an authoring step): OnDisable
// when it was enabled, OnDestroy when it woke, then every handle to it tests
// absent. A transform cannot be taken off (std::logic_error).
void DestroyImmediate(Component& component);

// Gives `object` a transform of type TTransform (a rect transform, say) in
// place of the one it has, keeping its parent, its place among its
// siblings, its children and its local position, rotation and scale;
// handles to the old transform test absent. An object whose transform is a
// TTransform already keeps it. Returns the object's transform.
template <class TTransform>
TTransform& ReplaceTransform(GameObject& object) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  if (auto* already = dynamic_cast<TTransform*>(&object.GetTransform())) return *already;
  auto transform = std::make_unique<TTransform>();
  TTransform& ref = *transform;
  object.ReplaceTransformWith(std::move(transform), FrameHooksOf::Mask<TTransform>());
  return ref;
}

// [SECTION] Component shorthands

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner_->GetComponents<T>();
}

}  // namespace platform
