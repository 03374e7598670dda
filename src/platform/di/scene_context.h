#pragma once
// A scene context: one child container for one scene, registered with
// ContainerLocator as the current container while it lives. The scene-object
// side (the object carrying the context, destroyed with the scene) owns one.

#include <memory>
#include <utility>

#include "platform/di/di_container.h"

namespace platform {

class ProjectContext;

class SceneContext {
 public:
  // A child of `parent` (usually the project container; null for a scene
  // that stands alone in tests).
  explicit SceneContext(std::shared_ptr<DiContainer> parent);
  explicit SceneContext(ProjectContext& project);
  // Unregisters, then disposes and releases the scene's container; the
  // parent's instances are untouched.
  ~SceneContext();
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  DiContainer& Container() { return *container_; }

  template <class I, class... Args>
  SceneContext& Install(Args&&... args) {
    container_->Install<I>(std::forward<Args>(args)...);
    return *this;
  }
  void FinishInstall() { container_->FinishInstall(); }

 private:
  std::shared_ptr<DiContainer> container_;
};

}  // namespace platform
