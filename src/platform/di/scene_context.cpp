/*
 * Both constructors take one path: a new container made over the parent goes to Context at scene
 * level.
 */
#include "platform/di/scene_context.h"

#include <utility>

#include "platform/di/project_context.h"

namespace platform {

SceneContext::SceneContext(std::shared_ptr<DiContainer> parent)
    : Context(std::make_shared<DiContainer>(std::move(parent)), Level::Scene) {}

SceneContext::SceneContext(ProjectContext& project) : SceneContext(project.SharedContainer()) {}

}  // namespace platform
