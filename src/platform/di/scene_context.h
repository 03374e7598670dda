#pragma once
// A scene context: one child container for one scene, registered with
// ContainerLocator as the current container while it lives. The scene-object
// side (the object carrying the context, destroyed with the scene) owns one.
// Ending it disposes only the scene's instances, never the parent's.

#include <memory>

#include "platform/di/context.h"

namespace platform {

class ProjectContext;

class SceneContext : public Context {
 public:
  // A child of `parent` (usually the project container; null for a scene
  // that stands alone in tests).
  explicit SceneContext(std::shared_ptr<DiContainer> parent);
  explicit SceneContext(ProjectContext& project);
};

}  // namespace platform
