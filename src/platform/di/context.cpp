/*
 * Ties a container's registration with ContainerLocator to the lifetime of the context that owns
 * it.
 */
#include "platform/di/context.h"

#include "platform/di/container_locator.h"

namespace platform {

Context::Context(std::shared_ptr<DiContainer> container, Level level)
    : container_(std::move(container)), level_(level) {
  if (level_ == Level::Project) {
    ContainerLocator::RegisterProject(*container_);
  } else {
    ContainerLocator::RegisterScene(*container_);
  }
}

Context::~Context() {
  if (level_ == Level::Project) {
    ContainerLocator::UnregisterProject(*container_);
  } else {
    ContainerLocator::UnregisterScene(*container_);
  }
  // Runs after unregistering, so Dispose hooks no longer find this container through the locator.
  container_->Dispose();
}

}  // namespace platform
