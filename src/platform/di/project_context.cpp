#include "platform/di/project_context.h"

#include "platform/di/container_locator.h"

namespace platform {

ProjectContext::ProjectContext() : container_(std::make_shared<DiContainer>()) {
  ContainerLocator::RegisterProject(*container_);
}

ProjectContext::~ProjectContext() {
  ContainerLocator::UnregisterProject(*container_);
  container_->Dispose();
}

}  // namespace platform
