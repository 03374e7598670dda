/*
 * Holds the process-wide registry of live containers behind the static lookups. One function-local
 * object keeps raw, non-owning pointers: at most one project container, and the scene containers
 * in registration order, which take precedence over it. Access to those pointers happens under the
 * registry's mutex, but the lock ends when a lookup returns, so the caller must make sure the
 * container outlives its use.
 */
#include "platform/di/container_locator.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

struct LocatorRegistry {
  std::mutex mutex;
  DiContainer* project = nullptr;
  std::vector<DiContainer*> scenes;  // registration order
};

// Built on first use, so it is ready even for callers that run during static initialization.
LocatorRegistry& TheLocatorRegistry() {
  static LocatorRegistry registry;
  return registry;
}

}  // namespace

DiContainer* ContainerLocator::TryCurrent() {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  return r.scenes.empty() ? r.project : r.scenes.front();
}

DiContainer* ContainerLocator::FirstScene() {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  return r.scenes.empty() ? nullptr : r.scenes.front();
}

bool ContainerLocator::IsScene(const DiContainer& container) {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  return std::find(r.scenes.begin(), r.scenes.end(), &container) != r.scenes.end();
}

DiContainer& ContainerLocator::Current() {
  // TryCurrent takes the mutex itself; locking it here too would lock a non-recursive mutex twice.
  DiContainer* container = TryCurrent();
  if (!container) {
    throw std::logic_error(
        "No container is available: neither a scene context nor the project context is alive");
  }
  return *container;
}

DiContainer* ContainerLocator::Project() {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  return r.project;
}

void ContainerLocator::RegisterProject(DiContainer& container) {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  // Registering the same container again is accepted and changes nothing.
  if (r.project && r.project != &container) {
    throw std::logic_error("A project context is already alive; there is one per run");
  }
  r.project = &container;
}

void ContainerLocator::UnregisterProject(DiContainer& container) {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  if (r.project == &container) r.project = nullptr;
}

void ContainerLocator::RegisterScene(DiContainer& container) {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  r.scenes.push_back(&container);
}

void ContainerLocator::UnregisterScene(DiContainer& container) {
  LocatorRegistry& r = TheLocatorRegistry();
  std::lock_guard lock(r.mutex);
  // The rest keep their order: with scenes {A, B}, removing A makes B the current container.
  std::erase(r.scenes, &container);
}

}  // namespace platform
