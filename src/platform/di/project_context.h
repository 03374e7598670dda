#pragma once
// The project context: owns the one project-wide container of the run and
// registers it with ContainerLocator while it lives.

#include <memory>
#include <utility>

#include "platform/di/di_container.h"

namespace platform {

class ProjectContext {
 public:
  // Throws std::logic_error when another project context is alive.
  ProjectContext();
  // Disposes the container (IDisposable hooks), unregisters it and releases
  // it. Scene contexts should end first; they keep the container alive.
  ~ProjectContext();
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;

  DiContainer& Container() { return *container_; }
  // For scene contexts, which keep their parent alive.
  const std::shared_ptr<DiContainer>& SharedContainer() const { return container_; }

  // Runs installer I on the project container.
  template <class I, class... Args>
  ProjectContext& Install(Args&&... args) {
    container_->Install<I>(std::forward<Args>(args)...);
    return *this;
  }
  // See DiContainer::FinishInstall.
  void FinishInstall() { container_->FinishInstall(); }

 private:
  std::shared_ptr<DiContainer> container_;
};

}  // namespace platform
