#pragma once
// A factory whose objects come from a memory pool: a despawned object is
// handed out again before a new one is made, and new ones are built by the
// container. The container must outlive the factory (it is bound there).

#include <memory>

#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/di_container.h"

namespace corbelin {

// A class the pool can hand out: it has both pool hooks.
template <class T>
concept Poolable = requires(T& item, IMemoryPool<T>& pool) {
  item.OnSpawned(pool);
  item.OnDespawned();
};

template <Poolable T>
class PooledFactory final : public IFactory<T> {
 public:
  explicit PooledFactory(platform::DiContainer& container)
      : pool_([&container] { return container.Instantiate<T>(); }) {}
  std::shared_ptr<T> Create() override { return pool_.Spawn(); }
  const MemoryPool<T>& Pool() const { return pool_; }

 private:
  MemoryPool<T> pool_;
};

}  // namespace corbelin
