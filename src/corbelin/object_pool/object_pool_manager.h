#pragma once
// Pools of inactive copies of template objects, one pool per template.
//
// A template is a scene object at hand or an asset key, whose template is
// loaded through the asset library without auto-unload (and released when its
// pool is cleaned up). A pool lives in the scene as "[Pool] <template name>"
// with an ObjectPool component, under the given root or the default root
// "ObjectPoolManager"; destroying that object cleans the pool up.
//
// Placement: a spawned copy is made a child of `parent` (or, without one, of
// the pool object) and then gets `position` and `rotation` as its local
// placement under `parent`, or as its world placement without a parent; its
// local scale is the template's. New and reused copies are placed alike.
//
// A copy destroyed by someone else drops out of its pool silently. Recycling a
// live object no pool handed out (or one already recycled) throws
// std::logic_error "Can't recycle object <path>, maybe you already recycled it!".
//
// Main thread only. The most recently constructed manager is Instance().

#include <memory>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/di/inject.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace corbelin {

class ObjectPool;

class ObjectPoolManager {
 public:
  using Inject = platform::Inject<IGameAssets>;
  using GameObjectRef = platform::ObjectRef<platform::GameObject>;

  explicit ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets);
  ~ObjectPoolManager();
  ObjectPoolManager(const ObjectPoolManager&) = delete;
  ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

  // The most recently constructed manager still alive, or null.
  static ObjectPoolManager* Instance();

  // [SECTION] By template object (an absent template gives null / does nothing)
  // The template's pool, made with `initialPoolSize` inactive copies under
  // `root` (the default root when null); an existing pool is returned as it is.
  ObjectPool* CreatePool(GameObjectRef prefab, int initialPoolSize, platform::Transform* root = nullptr);

  // An active copy, from the pool when one is free (the most recently
  // recycled first), else new. The first spawn of a template without a pool
  // makes its pool under the default root. Null when the template is gone
  // (a key-loaded template is released with its stale pool).
  platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent, const glm::vec3& position,
                              const glm::quat& rotation);
  platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent, const glm::vec3& position);
  platform::GameObject* Spawn(GameObjectRef prefab, const glm::vec3& position, const glm::quat& rotation);
  platform::GameObject* Spawn(GameObjectRef prefab, platform::Transform* parent);
  platform::GameObject* Spawn(GameObjectRef prefab, const glm::vec3& position);
  platform::GameObject* Spawn(GameObjectRef prefab);

  // Returns a copy to its pool, inactive, under the pool object (or under
  // `parent` when given). A null or destroyed copy does nothing; a copy whose
  // pool is gone is only made inactive.
  void Recycle(GameObjectRef obj, platform::Transform* parent = nullptr);
  // Waits `delay` seconds of game time on the frame loop, then recycles.
  platform::Task<> Recycle(GameObjectRef obj, double delay);
  void RecycleAll(GameObjectRef prefab);
  void RecycleAll();

  // Sizes of the template's pool lists (0 without a pool); destroyed copies
  // are not counted.
  int CountPooled(GameObjectRef prefab);
  int CountSpawned(GameObjectRef prefab);
  int CountAllPooled();
  // Fills `list` (emptied first unless appendList) with the pool's copies.
  std::vector<platform::GameObject*>& GetPooled(GameObjectRef prefab, std::vector<platform::GameObject*>& list,
                                                bool appendList = false);
  std::vector<platform::GameObject*>& GetSpawned(GameObjectRef prefab, std::vector<platform::GameObject*>& list,
                                                 bool appendList = false);

  // Destroys the pooled copies; copies handed out stay.
  void CleanUpPooled(GameObjectRef prefab);
  // Recycles and destroys every copy, releases a key-loaded template and
  // forgets the pool (its scene object stays, empty).
  void CleanUpAll(GameObjectRef prefab);
  // Destroys the pool's scene object at the end of the frame (which cleans up).
  void DestroyPool(GameObjectRef prefab);

  // [SECTION] By asset key (the task fails when the template's load fails)
  platform::Task<ObjectPool*> CreatePool(std::string prefabName, int initialPoolSize,
                                         platform::Transform* root = nullptr);
  platform::Task<GameObjectRef> Spawn(std::string prefabName, platform::Transform* parent,
                                      glm::vec3 position, glm::quat rotation);
  platform::Task<GameObjectRef> Spawn(std::string prefabName, platform::Transform* parent, glm::vec3 position);
  platform::Task<GameObjectRef> Spawn(std::string prefabName, glm::vec3 position, glm::quat rotation);
  platform::Task<GameObjectRef> Spawn(std::string prefabName, platform::Transform* parent);
  platform::Task<GameObjectRef> Spawn(std::string prefabName, glm::vec3 position);
  platform::Task<GameObjectRef> Spawn(std::string prefabName);
  // The spawned copy's component T (null handle when it has none).
  template <class T>
  platform::Task<platform::ObjectRef<T>> Spawn(std::string prefabName);

  // [SECTION] Component forms: the same on the component's scene object
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  ObjectPool* CreatePool(T* prefab, int initialPoolSize, platform::Transform* root = nullptr) {
    return CreatePool(ObjectOf(prefab), initialPoolSize, root);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab, platform::Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab), parent, position, rotation));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab, platform::Transform* parent, const glm::vec3& position) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab), parent, position));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab, const glm::vec3& position, const glm::quat& rotation) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab), position, rotation));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab, platform::Transform* parent) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab), parent));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab, const glm::vec3& position) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab), position));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  T* Spawn(T* prefab) {
    return ComponentOf<T>(Spawn(ObjectOf(prefab)));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  void Recycle(T* obj, platform::Transform* parent = nullptr) {
    Recycle(ObjectOf(obj), parent);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  void RecycleAll(T* prefab) {
    RecycleAll(ObjectOf(prefab));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  int CountPooled(T* prefab) {
    return CountPooled(ObjectOf(prefab));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  int CountSpawned(T* prefab) {
    return CountSpawned(ObjectOf(prefab));
  }
  // Each copy's component T, null where a copy has none.
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  std::vector<T*>& GetPooled(T* prefab, std::vector<T*>& list, bool appendList = false) {
    return ComponentsOf(GetPooled(ObjectOf(prefab), scratch_, false), list, appendList);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  std::vector<T*>& GetSpawned(T* prefab, std::vector<T*>& list, bool appendList = false) {
    return ComponentsOf(GetSpawned(ObjectOf(prefab), scratch_, false), list, appendList);
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  void CleanUpPooled(T* prefab) {
    CleanUpPooled(ObjectOf(prefab));
  }
  template <class T>
    requires std::is_base_of_v<platform::Component, T>
  void CleanUpAll(T* prefab) {
    CleanUpAll(ObjectOf(prefab));
  }

 private:
  friend class ObjectPool;
  struct PoolEntry;

  template <class T>
  static GameObjectRef ObjectOf(T* component) {
    return component ? GameObjectRef(&component->GetGameObject()) : GameObjectRef();
  }
  template <class T>
  static T* ComponentOf(platform::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  static std::vector<T*>& ComponentsOf(const std::vector<platform::GameObject*>& objects, std::vector<T*>& list,
                                       bool appendList) {
    if (!appendList) list.clear();
    for (platform::GameObject* object : objects) list.push_back(object->GetComponent<T>());
    return list;
  }

  // The live pool of a template, dropping one whose pool object is gone.
  ObjectPool* FindPool(const GameObjectRef& prefab);
  platform::Transform& DefaultRoot();
  platform::Task<GameObjectRef> LoadPrefab(std::string prefabName);
  // Drops copies destroyed elsewhere from the pool and from the copy map.
  void PurgeDestroyed(ObjectPool& pool);
  // Recycles and destroys every copy of the pool, releases a key-loaded
  // template and forgets the pool.
  void CleanUpPool(ObjectPool& pool);
  // Forgets a stale pool of the key's template (its object went without
  // cleaning up), so the next load of the key makes the template anew.
  void ForgetStalePoolOf(const std::string& prefabName);
  // Forgets the pool of `prefab` and, when it was loaded by key, releases it.
  void ForgetPool(const GameObjectRef& prefab);

  std::shared_ptr<IGameAssets> gameAssets_;
  std::unordered_map<GameObjectRef, platform::ObjectRef<ObjectPool>> prefabToObjectPool_;
  std::unordered_map<GameObjectRef, platform::ObjectRef<ObjectPool>> spawnedObjToObjectPool_;
  std::unordered_map<std::string, GameObjectRef> cachedLoadedPrefab_;
  std::unordered_map<GameObjectRef, std::string> mapPrefabToKey_;
  GameObjectRef defaultRoot_;
  std::vector<GameObjectRef> tempList_;
  std::vector<platform::GameObject*> scratch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
platform::Task<platform::ObjectRef<T>> ObjectPoolManager::Spawn(std::string prefabName) {
  GameObjectRef copy = co_await Spawn(std::move(prefabName));
  co_return platform::ObjectRef<T>(copy ? copy->GetComponent<T>() : nullptr);
}

}  // namespace corbelin
