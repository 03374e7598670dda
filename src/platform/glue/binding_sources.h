#pragma once
// Binding sources that join the container to the scene and resource layers:
//   Bind<VardoConfig>().FromFactory(FromResource{"GameConfigs/VardoConfig"});
//   Bind<MinimizeAppService>().FromFactory(NewComponentOnNewGameObject{});
//   Bind<EventSystem>().FromFactory(ComponentOnNewTemplateInstance{"EventSystem"});
//   Bind<NextGameStateHandler>().FromFactory(ComponentOnGameObject{handlerObject});
//   Bind<DIYView>().FromFactory(ComponentInHierarchy{});

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/assets/asset_system.h"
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

// The component C of a new instance of the object template `key` from the
// asset catalog (loaded at once, released after the copy is made). The copy
// survives scene loads when `persistent`; the container injects C. A key
// that does not load, or a template without C, fails the resolve with the key
// in the message. As above, the scene object owns the component.
struct ComponentOnNewTemplateInstance {
  std::string key;
  bool persistent = true;
  template <class C>
  std::shared_ptr<C> Create(DiContainer& container) const {
    AssetSystem& assets = AssetSystem::Require();
    AsyncOperationHandle<GameObject> handle = assets.LoadAssetAsync<GameObject>(key);
    GameObject* original = handle.WaitForCompletion();
    if (!original) {
      assets.Release(handle);
      throw std::runtime_error("The template '" + key + "' could not be loaded");
    }
    GameObject& copy = Instantiate(*original);
    assets.Release(handle);
    C* component = copy.GetComponent<C>();
    if (!component) {
      Destroy(copy);
      throw std::runtime_error("The template '" + key + "' has no " + TypeName<C>());
    }
    if (persistent) SceneManager::Require().DontDestroyOnLoad(copy);
    container.Inject(*component);
    return std::shared_ptr<C>(std::shared_ptr<C>(), component);
  }
};

// The component C already on a given scene object (the first one, bases
// and interfaces included). The container injects it unless `inject` is
// off (whoever binds it then injects it later). An absent object, or one
// without C, fails the resolve. As above, the scene object owns the
// component.
struct ComponentOnGameObject {
  ObjectRef<GameObject> object;
  bool inject = true;
  template <class C>
  std::shared_ptr<C> Create(DiContainer& container) const {
    GameObject* holder = object.Get();
    if (!holder) throw std::runtime_error("The object that should carry a " + TypeName<C>() + " is gone or was never set");
    C* component = holder->GetComponent<C>();
    if (!component) throw std::runtime_error("The object '" + holder->Name() + "' has no " + TypeName<C>());
    if (inject) container.Inject(*component);
    return std::shared_ptr<C>(std::shared_ptr<C>(), component);
  }
};

// The first component C in the loaded scenes, inactive objects included
// (in the order the objects were made). None fails the resolve. The
// container injects it; the scene object owns it.
struct ComponentInHierarchy {
  template <class C>
  std::shared_ptr<C> Create(DiContainer& container) const {
    const SceneManager* scenes = SceneManager::Current();
    C* component = scenes ? scenes->FindFirstObjectOfType<C>(true) : nullptr;
    if (!component) throw std::runtime_error("No " + TypeName<C>() + " in the scene");
    container.Inject(*component);
    return std::shared_ptr<C>(std::shared_ptr<C>(), component);
  }
};

}  // namespace platform
