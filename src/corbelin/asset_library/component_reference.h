#pragma once
// An asset reference to an object template that hands out a component of the
// instance instead of the instance, and releases the instance through it.

#include <string>

#include "platform/assets/asset_reference.h"
#include "platform/assets/asset_system.h"
#include "platform/scene/game_object.h"

namespace corbelin {

template <class TComponent>
class ComponentReference : public platform::AssetReference {
 public:
  explicit ComponentReference(std::string guid) : platform::AssetReference(std::move(guid)) {}

  // An instance at a world position and rotation under `parent`, handed out
  // as its TComponent (null when it has none).
  platform::AsyncOperationHandle<TComponent> InstantiateAsync(const glm::vec3& position, const glm::quat& rotation,
                                                              platform::Transform* parent = nullptr) const {
    auto& system = platform::AssetSystem::Require();
    return Chain(system, system.InstantiateAsync(RuntimeKey(), position, rotation, parent));
  }
  platform::AsyncOperationHandle<TComponent> InstantiateAsync(platform::Transform* parent = nullptr,
                                                              bool instantiateInWorldSpace = false) const {
    auto& system = platform::AssetSystem::Require();
    return Chain(system, system.InstantiateAsync(RuntimeKey(), parent, instantiateInWorldSpace));
  }

  // An operation already completed with the instance's TComponent.
  static platform::AsyncOperationHandle<TComponent> GameObjectReady(
      const platform::AsyncOperationHandle<platform::GameObject>& handle) {
    platform::GameObject* instance = handle.Result();
    TComponent* component = instance ? instance->GetComponent<TComponent>() : nullptr;
    return platform::AssetSystem::Require().CreateCompletedOperation<TComponent>(component, "");
  }

  // Destroys the instance behind the component (when present) and releases
  // the handle.
  static void ReleaseInstance(const platform::AsyncOperationHandle<TComponent>& handle) {
    auto& system = platform::AssetSystem::Require();
    if (TComponent* component = handle.Result()) system.ReleaseInstance(component->GetGameObject());
    if (handle.IsValid()) system.Release(handle);
  }

 private:
  static platform::AsyncOperationHandle<TComponent> Chain(
      platform::AssetSystem& system, const platform::AsyncOperationHandle<platform::GameObject>& instantiation) {
    return system.CreateChainOperation<TComponent, platform::GameObject>(
        instantiation, [](const platform::AsyncOperationHandle<platform::GameObject>& done) {
          return GameObjectReady(done);
        });
  }
};

}  // namespace corbelin
