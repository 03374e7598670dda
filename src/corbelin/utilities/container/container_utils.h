#pragma once
// Access to the current container for code that the container did not
// create, and the convention bindings of whole families.

#include <memory>

#include "corbelin/utilities/container/reflection_utils.h"
#include "corbelin/utilities/errors.h"
#include "platform/di/container_locator.h"
#include "platform/di/fwd.h"

namespace corbelin {

class ContainerUtils {
 public:
  // The container of the current scene context: the one found by the last
  // lookup while it lives, else the first live scene context (then kept);
  // the project container when no scene context is alive. Throws
  // std::logic_error when neither is.
  static platform::DiContainer& GetCurrentContainer();
  // The same, as a form usable on any instance; the object is ignored.
  template <class T>
  static platform::DiContainer& GetCurrentContainer(const T& /*anyObject*/) {
    return GetCurrentContainer();
  }

  // Each registered class of T's family bound to itself, cached; eager when
  // `nonLazy`.
  template <class T>
  static void BindAllDerivedTypes(platform::DiContainer& container, bool nonLazy,
                                  bool sameAssembly) {
    for (const auto& member : ReflectionUtils::GetAllDerivedTypes<T>(sameAssembly)) {
      member.bindSelf(container, nonLazy);
    }
  }

  // Each class of T's family bound to itself, cached and eager.
  template <class T>
  static void BindAllTypeDriveFrom(platform::DiContainer& container) {
    BindAllDerivedTypes<T>(container, true, false);
  }

  // Each class of T's family bound to its interfaces and itself (one shared
  // instance), cached and eager.
  template <class T>
  static void BindInterfacesAndSelfToAllTypeDriveFrom(platform::DiContainer& container) {
    for (const auto& member : ReflectionUtils::GetAllDerivedTypes<T>(false)) {
      member.bindInterfacesAndSelf(container);
    }
  }

  // For each class D of T's family, IFactory<D> bound to a factory whose
  // objects come from a pool (cached). Every class must have the pool hooks
  // (OnSpawned, OnDespawned); a family with one that has not fails with
  // InvalidOperationError naming it, before anything is bound.
  template <class T>
  static void BindIFactoryForAllDriveTypeFromPool(platform::DiContainer& container) {
    const auto members = ReflectionUtils::GetAllDerivedTypes<T>(false).ToList();
    for (const auto& member : members) {
      if (!member.bindPooledFactory) {
        throw InvalidOperationError(member.name + " cannot come from a pool: it has no OnSpawned and OnDespawned");
      }
    }
    for (const auto& member : members) member.bindPooledFactory(container);
  }

 private:
  // The scene container found by the last lookup.
  static inline std::weak_ptr<platform::DiContainer> currentSceneContext;
};

}  // namespace corbelin
