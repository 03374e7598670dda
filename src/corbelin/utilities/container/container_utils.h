#pragma once
// Access to the current container for code that the container did not
// create, and the convention bindings of whole families.

#include "corbelin/utilities/container/reflection_utils.h"
#include "platform/di/container_locator.h"
#include "platform/di/di_container.h"

namespace corbelin {

class ContainerUtils {
 public:
  // The container of the current scene context, or the project container
  // when no scene context is alive. Throws std::logic_error when neither is.
  static platform::DiContainer& GetCurrentContainer();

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
};

}  // namespace corbelin
