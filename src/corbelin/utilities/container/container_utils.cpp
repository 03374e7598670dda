#include "corbelin/utilities/container/container_utils.h"

namespace corbelin {

platform::DiContainer& ContainerUtils::GetCurrentContainer() {
  std::shared_ptr<platform::DiContainer> cached = currentSceneContext.lock();
  // A scene change ends the cached scene's context: look again.
  if (!cached || !platform::ContainerLocator::IsScene(*cached)) {
    platform::DiContainer* first = platform::ContainerLocator::FirstScene();
    cached = first ? first->shared_from_this() : nullptr;
    currentSceneContext = cached;
  }
  if (cached) return *cached;
  return platform::ContainerLocator::Current();
}

}  // namespace corbelin
