#pragma once
// Binding sources that join the container to the scene and resource layers:
//   Bind<VardoConfig>().FromFactory(FromResource{"GameConfigs/VardoConfig"});
//   Bind<MinimizeAppService>().FromFactory(NewComponentOnNewGameObject{});

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/di_container.h"
#include "platform/di/type_name.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

// A configuration asset loaded from a resource path. A missing or malformed
// asset fails the resolve with the path in the message.
struct FromResource {
  std::string path;
  template <class C>
  std::shared_ptr<C> Create(DiContainer&) const {
    std::shared_ptr<C> asset = Resources::Load<C>(path);
    if (!asset) throw std::runtime_error("The resource '" + path + "' could not be loaded");
    return asset;
  }
};

// A new component on a new scene object named after the component's class.
// The object survives scene loads when `persistent` (project services); the
// container injects the component's InjectMethod. The returned pointer does
// not own the component: the scene object does, and must outlive the
// container that holds the binding.
struct NewComponentOnNewGameObject {
  bool persistent = true;
  std::string name;
  template <class C>
  std::shared_ptr<C> Create(DiContainer& container) const {
    GameObject& object = GameObject::Create(name.empty() ? TypeName<C>() : name);
    if (persistent) SceneManager::Require().DontDestroyOnLoad(object);
    C& component = object.AddComponent<C>();
    container.Inject(component);
    return std::shared_ptr<C>(std::shared_ptr<C>(), &component);
  }
};

}  // namespace platform
