#pragma once
// The pool of one template: a component on the pool's scene object holding
// the inactive copies ready for reuse and the copies handed out.

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace corbelin {

class ObjectPoolManager;

class ObjectPool : public platform::Component {
 public:
  using GameObjectRef = platform::ObjectRef<platform::GameObject>;

  const GameObjectRef& Prefab() const { return prefab_; }
  // Inactive copies, children of the pool object; spawning takes the last.
  const std::vector<GameObjectRef>& PooledObjects() const { return pooledObjects_; }
  // Copies handed out and not yet recycled, in the order handed out.
  const std::vector<GameObjectRef>& SpawnedObjects() const { return spawnedObjects_; }
  bool IsDestroying() const { return isDestroying_; }

  // An active copy placed as ObjectPoolManager describes.
  platform::GameObject& Spawn(platform::Transform* parent, const glm::vec3& position, const glm::quat& rotation);
  // Takes a spawned copy back (inactive, under the pool object unless the pool
  // is being destroyed). A destroyed copy is only dropped from the lists.
  void Recycle(const GameObjectRef& obj);
  // Drops destroyed copies from both lists.
  void PurgeDestroyed();

 protected:
  void OnDestroy() override;

 private:
  friend class ObjectPoolManager;
  GameObjectRef prefab_;
  std::vector<GameObjectRef> pooledObjects_;
  std::vector<GameObjectRef> spawnedObjects_;
  bool isDestroying_ = false;
  ObjectPoolManager* manager_ = nullptr;
};

}  // namespace corbelin
