/*
 * Keeps one pool per template and records which pool each handed-out copy came from. Spawn finds
 * or creates the pool, lets it place a copy and records that copy; Recycle follows the record to
 * send it back. The forms taking an asset key load the template first and then use the same path,
 * remembering the key so that ForgetPool can release the asset together with the pool. Work that
 * resumes after a wait checks alive_ before touching the manager, which may be gone by then.
 */
#include "corbelin/object_pool/object_pool_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "corbelin/object_pool/object_pool.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/frame_awaiters.h"

namespace corbelin {

using platform::GameObject;
using platform::Task;
using platform::Transform;

namespace {

// The manager constructed last; a newer one takes the place of an older one.
ObjectPoolManager* gInstance = nullptr;

const glm::vec3 kZero(0.0f);
// glm takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// The names from the topmost parent down to the object, joined by "/".
std::string PathOf(const GameObject& object) {
  std::vector<const std::string*> names;
  // Names are collected from the object upwards and joined in reverse: Sword, Hand, Player becomes
  // "Player/Hand/Sword".
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) names.push_back(&t->GetGameObject().Name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

// Empties the scratch list however the loop over it ends.
struct ClearOnExit {
  // Held by reference, so the list must outlive the guard. Recycle can throw in the middle of a
  // loop, and the list must be empty for the next user even then.
  std::vector<ObjectPoolManager::GameObjectRef>& list;
  ~ClearOnExit() { list.clear(); }
};

}  // namespace

ObjectPoolManager::ObjectPoolManager(std::shared_ptr<IGameAssets> gameAssets) : gameAssets_(std::move(gameAssets)) {
  gInstance = this;
}

ObjectPoolManager::~ObjectPoolManager() {
  *alive_ = false;
  // Pools are scene objects and can outlive the manager. Cutting the link keeps their OnDestroy
  // from calling into a manager that no longer exists.
  for (auto& [prefab, pool] : prefabToObjectPool_) {
    if (ObjectPool* p = pool.Get()) p->manager_ = nullptr;
  }
  // A newer manager may already hold the slot and must keep it.
  if (gInstance == this) gInstance = nullptr;
}

ObjectPoolManager* ObjectPoolManager::Instance() { return gInstance; }

// [SECTION] Pools

Transform& ObjectPoolManager::DefaultRoot() {
  // Created on first need, and again if the earlier root object has been destroyed.
  if (!defaultRoot_) defaultRoot_ = GameObjectRef(&GameObject::Create("ObjectPoolManager"));
  return defaultRoot_->GetTransform();
}

// More than a lookup: a stale entry is removed through ForgetPool, which also releases a template
// loaded by key. A null result can therefore mean that the template itself has just gone.
ObjectPool* ObjectPoolManager::FindPool(const GameObjectRef& prefab) {
  auto it = prefabToObjectPool_.find(prefab);
  if (it == prefabToObjectPool_.end()) return nullptr;
  if (ObjectPool* pool = it->second.Get(); pool && !pool->isDestroying_) return pool;
  // The pool object went without cleaning up (it never woke): forget it now.
  ForgetPool(prefab);
  return nullptr;
}

ObjectPool* ObjectPoolManager::CreatePool(GameObjectRef prefab, int initialPoolSize, Transform* root) {
  GameObject* source = prefab.Get();
  if (!source) return nullptr;
  // An existing pool is returned as it is, neither grown nor moved to the given root.
  if (ObjectPool* existing = FindPool(prefab)) return existing;
  Transform& parent = root ? *root : DefaultRoot();
  GameObject& poolObject = GameObject::Create("[Pool] " + source->Name());
  poolObject.GetTransform().SetParent(&parent, false);
  ObjectPool& pool = poolObject.AddComponent<ObjectPool>();
  pool.manager_ = this;
  pool.prefab_ = prefab;
  prefabToObjectPool_[prefab] = platform::ObjectRef<ObjectPool>(&pool);
  // A size of zero or less makes no copies; the pool then instantiates them on demand.
  for (int i = 0; i < initialPoolSize; ++i) {
    GameObject& copy = platform::Instantiate(*source, &poolObject.GetTransform(), false);
    copy.SetActive(false);
    pool.pooledObjects_.emplace_back(&copy);
  }
  return &pool;
}

void ObjectPoolManager::PurgeDestroyed(ObjectPool& pool) {
  // The map is cleaned first, because the pool's own purge drops the references needed here as
  // keys. This relies on a reference keeping its identity after its object is gone.
  for (const GameObjectRef& copy : pool.spawnedObjects_) {
    if (!copy) spawnedObjToObjectPool_.erase(copy);
  }
  pool.PurgeDestroyed();
}

// [SECTION] Spawning

GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab, Transform* parent, const glm::vec3& position,
                                     const glm::quat& rotation) {
  if (!prefab) return nullptr;
  ObjectPool* pool = FindPool(prefab);
  // One copy is prepared, which the spawn just below takes at once.
  if (!pool) pool = CreatePool(prefab, 1, nullptr);
  // A key-loaded template is released with its stale pool: nothing to copy.
  if (!pool) return nullptr;
  GameObject& copy = pool->Spawn(parent, position, rotation);
  // Recycle accepts only live copies recorded here; without this entry it would throw.
  spawnedObjToObjectPool_[GameObjectRef(&copy)] = platform::ObjectRef<ObjectPool>(pool);
  return &copy;
}

GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab, Transform* parent, const glm::vec3& position) {
  return Spawn(prefab, parent, position, kIdentity);
}
GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab, const glm::vec3& position, const glm::quat& rotation) {
  return Spawn(prefab, nullptr, position, rotation);
}
GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab, Transform* parent) {
  return Spawn(prefab, parent, kZero, kIdentity);
}
GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab, const glm::vec3& position) {
  return Spawn(prefab, nullptr, position, kIdentity);
}
GameObject* ObjectPoolManager::Spawn(GameObjectRef prefab) { return Spawn(prefab, nullptr, kZero, kIdentity); }

// [SECTION] Recycling

void ObjectPoolManager::Recycle(GameObjectRef obj, Transform* parent) {
  // Looked up before the null test, since a destroyed copy must still leave the map and its pool's
  // list.
  auto it = spawnedObjToObjectPool_.find(obj);
  GameObject* copy = obj.Get();
  if (!copy) {
    // Destroyed by someone else: it only leaves its pool.
    if (it != spawnedObjToObjectPool_.end()) {
      if (ObjectPool* pool = it->second.Get()) pool->Recycle(obj);
      spawnedObjToObjectPool_.erase(it);
    }
    return;
  }
  // A live object without an entry was not spawned here or is already back, so a second Recycle of
  // the same copy ends up here.
  if (it == spawnedObjToObjectPool_.end()) {
    throw std::logic_error(fmt::format("Can't recycle object {}, maybe you already recycled it!", PathOf(*copy)));
  }
  // Copied out, because erasing the entry destroys the reference stored in it.
  platform::ObjectRef<ObjectPool> poolRef = it->second;
  spawnedObjToObjectPool_.erase(it);
  if (ObjectPool* pool = poolRef.Get()) {
    pool->Recycle(obj);
  } else {
    // Its pool is gone: nothing takes it back, but it leaves the screen.
    copy->SetActive(false);
  }
  // Comes after the pool has put the copy under itself, so the given parent wins. The copy remains
  // in the pool's inactive list, and the next Spawn moves it again.
  if (parent) copy->GetTransform().SetParent(parent, true);
}

Task<> ObjectPoolManager::Recycle(GameObjectRef obj, double delay) {
  // Kept in the coroutine frame, so it can be tested after the wait without reading a member of a
  // manager that may be gone.
  std::weak_ptr<bool> alive = alive_;
  co_await platform::Delay(delay, platform::TimeKind::Scaled);
  if (alive.expired()) co_return;
  // Acts on the state the copy is in after the delay: a destroyed one is dropped quietly, while
  // one already recycled makes the task fail with std::logic_error.
  Recycle(obj, nullptr);
}

void ObjectPoolManager::RecycleAll(GameObjectRef prefab) {
  if (!prefab) return;
  ObjectPool* pool = FindPool(prefab);
  if (!pool) return;
  PurgeDestroyed(*pool);
  if (pool->spawnedObjects_.empty()) return;
  ClearOnExit clear{tempList_};
  // Recycle erases from spawnedObjects_, so the loop runs over a snapshot; walking the list itself
  // would use invalid iterators.
  tempList_.assign(pool->spawnedObjects_.begin(), pool->spawnedObjects_.end());
  for (const GameObjectRef& copy : tempList_) Recycle(copy, nullptr);
}

void ObjectPoolManager::RecycleAll() {
  ClearOnExit clear{tempList_};
  tempList_.reserve(spawnedObjToObjectPool_.size());
  // A snapshot again, as Recycle erases from this map. Destroyed copies are taken along, and
  // Recycle then drops their entries.
  for (const auto& [copy, pool] : spawnedObjToObjectPool_) tempList_.push_back(copy);
  for (const GameObjectRef& copy : tempList_) Recycle(copy, nullptr);
}

// [SECTION] Counting and listing

int ObjectPoolManager::CountPooled(GameObjectRef prefab) {
  ObjectPool* pool = FindPool(prefab);
  if (!pool) return 0;
  // Purging first keeps copies destroyed elsewhere out of the count.
  PurgeDestroyed(*pool);
  return static_cast<int>(pool->pooledObjects_.size());
}

int ObjectPoolManager::CountSpawned(GameObjectRef prefab) {
  ObjectPool* pool = FindPool(prefab);
  if (!pool) return 0;
  PurgeDestroyed(*pool);
  return static_cast<int>(pool->spawnedObjects_.size());
}

int ObjectPoolManager::CountAllPooled() {
  int count = 0;
  for (auto& [prefab, poolRef] : prefabToObjectPool_) {
    if (ObjectPool* pool = poolRef.Get()) {
      // Skips destroyed copies without removing them: three references with one dead add two.
      for (const GameObjectRef& copy : pool->pooledObjects_) count += copy ? 1 : 0;
    }
  }
  return count;
}

namespace {
// A null source stands for a template without a pool: nothing is added, but the list is still
// cleared unless appending.
std::vector<GameObject*>& Fill(const std::vector<ObjectPoolManager::GameObjectRef>* source,
                               std::vector<GameObject*>& list, bool appendList) {
  if (!appendList) list.clear();
  if (source) {
    for (const auto& copy : *source) {
      if (GameObject* object = copy.Get()) list.push_back(object);
    }
  }
  return list;
}
}  // namespace

std::vector<GameObject*>& ObjectPoolManager::GetPooled(GameObjectRef prefab, std::vector<GameObject*>& list,
                                                       bool appendList) {
  ObjectPool* pool = FindPool(prefab);
  // No purge is needed for a correct result, as Fill leaves out destroyed copies.
  return Fill(pool ? &pool->pooledObjects_ : nullptr, list, appendList);
}

std::vector<GameObject*>& ObjectPoolManager::GetSpawned(GameObjectRef prefab, std::vector<GameObject*>& list,
                                                        bool appendList) {
  ObjectPool* pool = FindPool(prefab);
  if (pool) PurgeDestroyed(*pool);
  return Fill(pool ? &pool->spawnedObjects_ : nullptr, list, appendList);
}

// [SECTION] Cleaning up

void ObjectPoolManager::CleanUpPooled(GameObjectRef prefab) {
  if (!prefab) return;
  ObjectPool* pool = FindPool(prefab);
  if (!pool) return;
  for (const GameObjectRef& copy : pool->pooledObjects_) {
    if (GameObject* object = copy.Get()) platform::Destroy(*object);
  }
  // Destruction waits until the end of the frame, so the list is emptied now to keep Spawn from
  // meeting these copies.
  pool->pooledObjects_.clear();
}

void ObjectPoolManager::CleanUpAll(GameObjectRef prefab) {
  auto it = prefabToObjectPool_.find(prefab);
  if (it == prefabToObjectPool_.end()) return;
  // Reads the map directly, because FindPool would treat a pool that is being destroyed as stale
  // and forget it without cleaning up its copies.
  if (ObjectPool* pool = it->second.Get()) {
    CleanUpPool(*pool);
  } else {
    ForgetPool(prefab);
  }
}

// Reached from CleanUpAll and from the pool's own OnDestroy.
void ObjectPoolManager::CleanUpPool(ObjectPool& pool) {
  PurgeDestroyed(pool);
  {
    ClearOnExit clear{tempList_};
    tempList_.assign(pool.spawnedObjects_.begin(), pool.spawnedObjects_.end());
    // Recycling moves the handed-out copies into pooledObjects_, which the next loop destroys:
    // with two pooled and three spawned, all five go.
    for (const GameObjectRef& copy : tempList_) Recycle(copy, nullptr);
  }
  for (const GameObjectRef& copy : pool.pooledObjects_) {
    if (GameObject* object = copy.Get()) platform::Destroy(*object);
  }
  pool.pooledObjects_.clear();
  const GameObjectRef prefab = pool.prefab_;
  auto it = prefabToObjectPool_.find(prefab);
  // Another pool may have been registered for the same template by now. Comparing ids keeps the
  // late cleanup of an old pool from forgetting its successor.
  if (it != prefabToObjectPool_.end() && it->second.Id() == pool.InstanceId()) ForgetPool(prefab);
}

void ObjectPoolManager::ForgetPool(const GameObjectRef& prefab) {
  if (auto key = mapPrefabToKey_.find(prefab); key != mapPrefabToKey_.end()) {
    // Copied, because the name is still needed after its map entry is erased.
    const std::string name = key->second;
    mapPrefabToKey_.erase(key);
    gameAssets_->ReleaseAsset(name);
    cachedLoadedPrefab_.erase(name);
  }
  // Runs for every template; the block above concerns only those loaded by key.
  prefabToObjectPool_.erase(prefab);
}

void ObjectPoolManager::DestroyPool(GameObjectRef prefab) {
  auto it = prefabToObjectPool_.find(prefab);
  if (it == prefabToObjectPool_.end()) return;
  // Only asks for destruction. The pool's OnDestroy then calls CleanUpPool, which deals with the
  // copies and the map entry.
  if (ObjectPool* pool = it->second.Get()) platform::Destroy(pool->GetGameObject());
}

// [SECTION] By asset key

Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::LoadPrefab(std::string prefabName) {
  std::weak_ptr<bool> alive = alive_;
  auto handle = gameAssets_->LoadAssetAsync<GameObject>(prefabName, false, "");
  GameObject* loaded = co_await handle;
  // Must come before the caches are touched, since they belong to the manager.
  if (alive.expired()) throw platform::OperationCanceledError();
  if (!loaded) throw std::runtime_error(fmt::format("The template '{}' did not load", prefabName));
  GameObjectRef prefab(loaded);
  auto cached = cachedLoadedPrefab_.find(prefabName);
  // An entry whose template has been destroyed counts as missing and is replaced by the one just
  // loaded.
  if (cached == cachedLoadedPrefab_.end() || !cached->second) {
    cachedLoadedPrefab_[prefabName] = prefab;
    mapPrefabToKey_.try_emplace(prefab, prefabName);
  }
  co_return prefab;
}

void ObjectPoolManager::ForgetStalePoolOf(const std::string& prefabName) {
  auto cached = cachedLoadedPrefab_.find(prefabName);
  if (cached == cachedLoadedPrefab_.end()) return;
  // Copied, because FindPool can lead to ForgetPool, which erases the cache entry and then still
  // uses the reference it was given.
  const GameObjectRef prefab = cached->second;
  // Forgets a pool whose object went without cleaning up, releasing the key.
  FindPool(prefab);
}

Task<ObjectPool*> ObjectPoolManager::CreatePool(std::string prefabName, int initialPoolSize, Transform* root) {
  // The raw pointer cannot tell that the root was destroyed during the load; this reference can.
  const platform::ObjectRef<Transform> rootRef(root);
  // Done before loading: a stale pool found only afterwards would release the template just
  // loaded.
  ForgetStalePoolOf(prefabName);
  GameObjectRef prefab = co_await LoadPrefab(prefabName);
  // The raw pointer is only compared with null, to tell a root that was lost from one that was
  // never given.
  if (root && !rootRef) {
    throw std::runtime_error(fmt::format("The root of the pool of '{}' was destroyed while it loaded", prefabName));
  }
  co_return CreatePool(prefab, initialPoolSize, rootRef.Get());
}

// The name and placement are taken by value, so they live in the coroutine frame across the waits.
Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName, Transform* parent,
                                                                glm::vec3 position, glm::quat rotation) {
  const platform::ObjectRef<Transform> parentRef(parent);
  ForgetStalePoolOf(prefabName);
  GameObjectRef prefab = co_await LoadPrefab(prefabName);
  if (parent && !parentRef) {
    throw std::runtime_error(fmt::format("The parent of the copy of '{}' was destroyed while it loaded", prefabName));
  }
  GameObject* copy = Spawn(prefab, parentRef.Get(), position, rotation);
  if (!copy) {
    // The pool went stale while the template loaded and took the template
    // with it: load it once more.
    GameObjectRef reloaded = co_await LoadPrefab(prefabName);
    // The second load is another wait in which the parent can be destroyed, so it is tested again.
    if (parent && !parentRef) {
      throw std::runtime_error(
          fmt::format("The parent of the copy of '{}' was destroyed while it loaded", prefabName));
    }
    copy = Spawn(reloaded, parentRef.Get(), position, rotation);
  }
  if (!copy) throw std::runtime_error(fmt::format("The template '{}' went away before it could be copied", prefabName));
  co_return GameObjectRef(copy);
}

Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName, Transform* parent,
                                                                glm::vec3 position) {
  // Not a coroutine itself: it hands back the task of the full form, as do the shorter forms
  // below.
  return Spawn(std::move(prefabName), parent, position, kIdentity);
}
Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName, glm::vec3 position,
                                                                glm::quat rotation) {
  return Spawn(std::move(prefabName), nullptr, position, rotation);
}
Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName, Transform* parent) {
  return Spawn(std::move(prefabName), parent, kZero, kIdentity);
}
Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName, glm::vec3 position) {
  return Spawn(std::move(prefabName), nullptr, position, kIdentity);
}
Task<ObjectPoolManager::GameObjectRef> ObjectPoolManager::Spawn(std::string prefabName) {
  return Spawn(std::move(prefabName), nullptr, kZero, kIdentity);
}

}  // namespace corbelin
