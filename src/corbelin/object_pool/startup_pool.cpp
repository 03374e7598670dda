/*
 * Both lifecycle hooks lead to one run-once routine; the configured mode picks which hook, if
 * either, triggers it.
 */
#include "corbelin/object_pool/startup_pool.h"

#include "corbelin/object_pool/object_pool_manager.h"

namespace corbelin {

void StartupPool::Awake() {
  if (startupPoolMode_ == StartupPoolMode::Awake) CreateStartupPools();
}

void StartupPool::Start() {
  if (startupPoolMode_ == StartupPoolMode::Start) CreateStartupPools();
}

void StartupPool::CreateStartupPools() {
  if (startupPoolsCreated_) return;
  startupPoolsCreated_ = true;
  ObjectPoolManager* manager = ObjectPoolManager::Instance();
  if (!manager) return;
  // The null root selects the manager's default root; a template that already has a pool keeps it,
  // whatever its size.
  for (const StartupPoolModel& model : startupPools_) manager->CreatePool(model.prefab, model.size, nullptr);
}

}  // namespace corbelin
