/*
 * Forwards pool calls to the live ObjectPoolManager. The class keeps no state: Manager() looks the
 * instance up on every call, so a newly built manager is used at once. Templates and copies are
 * named by object reference or by component pointer.
 */
#pragma once
// Shorthands that call ObjectPoolManager::Instance() on a template or a
// spawned copy. Each throws std::logic_error when no manager is alive.

#include <vector>

#include "corbelin/object_pool/object_pool_manager.h"

namespace corbelin {

class ObjectPoolExtensions {
 public:
  using GameObjectRef = ObjectPoolManager::GameObjectRef;

  // Starts the pool empty, whereas spawning from a template that has no pool yet creates one with
  // a single copy.
  static ObjectPool* CreatePool(GameObjectRef prefab, platform::Transform* root = nullptr) {
    return Manager().CreatePool(prefab, 0, root);
  }
  // The size and root count only when the pool is created: asking for 10 when the template already
  // has a pool adds no copies and returns that pool.
  static ObjectPool* CreatePool(GameObjectRef prefab, int initialPoolSize, platform::Transform* root = nullptr) {
    return Manager().CreatePool(prefab, initialPoolSize, root);
  }
  // Null when the template is gone. With a parent the placement is local to it, with a null parent
  // it is in world space.
  static platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent, const glm::vec3& position,
                                     const glm::quat& rotation) {
    return Manager().Spawn(prefab, parent, position, rotation);
  }
  static platform::GameObject* Spawn(GameObjectRef prefab, const glm::vec3& position, const glm::quat& rotation) {
    return Manager().Spawn(prefab, position, rotation);
  }
  static platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent, const glm::vec3& position) {
    return Manager().Spawn(prefab, parent, position);
  }
  static platform::GameObject* Spawn(GameObjectRef prefab, const glm::vec3& position) {
    return Manager().Spawn(prefab, position);
  }
  static platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent) {
    return Manager().Spawn(prefab, parent);
  }
  static platform::GameObject* Spawn(GameObjectRef prefab) { return Manager().Spawn(prefab); }
  // Throws std::logic_error for a live copy that is not handed out, such as one recycled twice. A
  // given parent only changes where the copy waits; it still belongs to its pool.
  static void Recycle(GameObjectRef obj, platform::Transform* parent = nullptr) { Manager().Recycle(obj, parent); }
  static void RecycleAll(GameObjectRef prefab) { Manager().RecycleAll(prefab); }
  static int CountPooled(GameObjectRef prefab) { return Manager().CountPooled(prefab); }
  static int CountSpawned(GameObjectRef prefab) { return Manager().CountSpawned(prefab); }
  // Returns the caller's own list. If it holds two pointers and three copies are out, it ends with
  // five when appending and three otherwise.
  static std::vector<platform::GameObject*>& GetSpawned(GameObjectRef prefab, std::vector<platform::GameObject*>& list,
                                                        bool appendList = false) {
    return Manager().GetSpawned(prefab, list, appendList);
  }
  static std::vector<platform::GameObject*>& GetPooled(GameObjectRef prefab, std::vector<platform::GameObject*>& list,
                                                       bool appendList = false) {
    return Manager().GetPooled(prefab, list, appendList);
  }
  // The vector is a snapshot of raw pointers: later spawns do not appear in it, and it does not
  // notice when a copy is destroyed.
  static std::vector<platform::GameObject*> GetSpawned(GameObjectRef prefab) {
    std::vector<platform::GameObject*> list;
    Manager().GetSpawned(prefab, list, false);
    return list;
  }
  static std::vector<platform::GameObject*> GetPooled(GameObjectRef prefab) {
    std::vector<platform::GameObject*> list;
    Manager().GetPooled(prefab, list, false);
    return list;
  }
  // Destroys the inactive copies only; those handed out stay in use and can still be recycled.
  static void CleanUpPooled(GameObjectRef prefab) { Manager().CleanUpPooled(prefab); }
  // Also takes back and destroys the copies still handed out, after which the manager forgets the
  // pool.
  static void CleaUpAll(GameObjectRef prefab) { Manager().CleanUpAll(prefab); }
  static void DestroyPool(GameObjectRef prefab) { Manager().DestroyPool(prefab); }

  // Component forms: the same on the component's scene object.
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  static T* Spawn(T* prefab, platform::Transform* parent = nullptr) {
    return Manager().Spawn(prefab, parent);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  static T* Spawn(T* prefab, const glm::vec3& position, const glm::quat& rotation) {
    return Manager().Spawn(prefab, position, rotation);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  static void Recycle(T* obj, platform::Transform* parent = nullptr) {
    Manager().Recycle(obj, parent);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  static void RecycleAll(T* prefab) {
    Manager().RecycleAll(prefab);
  }

 private:
  static ObjectPoolManager& Manager();
};

}  // namespace corbelin
