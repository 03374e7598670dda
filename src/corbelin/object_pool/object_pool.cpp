/*
 * Moves the copies of one template between a list of inactive ones and a list of those handed out.
 * Spawn reuses the copy pooled last or instantiates another, and Recycle takes it back. On
 * destruction the manager does the cleanup, since it also records which pool each copy belongs to.
 */
#include "corbelin/object_pool/object_pool.h"

#include <algorithm>

#include "corbelin/object_pool/object_pool_manager.h"

namespace corbelin {

using platform::GameObject;
using platform::Transform;

GameObject& ObjectPool::Spawn(Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
  GameObject* copy = nullptr;
  // Dead copies are dropped on the way: with A alive and B and C destroyed after it, C and B are
  // popped and A is reused.
  while (!copy && !pooledObjects_.empty()) {
    copy = pooledObjects_.back().Get();
    pooledObjects_.pop_back();
    if (copy && copy->IsDestroyRequested()) copy = nullptr;  // goes at the end of the frame
  }
  Transform* under = parent ? parent : &GetTransform();
  if (copy) {
    copy->GetTransform().SetParent(under, false);
  } else {
    copy = &platform::Instantiate(prefab_.Require(), under, false);
  }
  Transform& t = copy->GetTransform();
  // Under a parent the placement is local to it; without one it is the
  // world placement (the copy still sits under the pool object).
  if (parent) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
  } else {
    t.SetPositionAndRotation(position, rotation);
  }
  // A reused copy may have been rescaled while it was out.
  if (const GameObject* prefab = prefab_.Get()) t.SetLocalScale(prefab->GetTransform().LocalScale());
  copy->SetActive(true);
  spawnedObjects_.emplace_back(copy);
  return *copy;
}

void ObjectPool::Recycle(const GameObjectRef& obj) {
  auto it = std::find(spawnedObjects_.begin(), spawnedObjects_.end(), obj);
  if (it != spawnedObjects_.end()) spawnedObjects_.erase(it);
  GameObject* copy = obj.Get();
  if (!copy) return;
  pooledObjects_.push_back(obj);
  copy->SetActive(false);
  if (!isDestroying_) copy->GetTransform().SetParent(&GetTransform(), true);
}

void ObjectPool::PurgeDestroyed() {
  std::erase_if(pooledObjects_, [](const GameObjectRef& ref) { return !ref; });
  std::erase_if(spawnedObjects_, [](const GameObjectRef& ref) { return !ref; });
}

void ObjectPool::OnDestroy() {
  // Set before the cleanup, which recycles the spawned copies: Recycle must not move them under an
  // object that is going away.
  isDestroying_ = true;
  if (manager_) manager_->CleanUpPool(*this);
}

}  // namespace corbelin
