#include "platform/di/scene_context.h"

#include "platform/di/container_locator.h"
#include "platform/di/project_context.h"

namespace platform {

SceneContext::SceneContext(std::shared_ptr<DiContainer> parent)
    : container_(std::make_shared<DiContainer>(std::move(parent))) {
  ContainerLocator::RegisterScene(*container_);
}

SceneContext::SceneContext(ProjectContext& project) : SceneContext(project.SharedContainer()) {}

SceneContext::~SceneContext() {
  ContainerLocator::UnregisterScene(*container_);
  container_->Dispose();
}

}  // namespace platform
