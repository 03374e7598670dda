#pragma once
// The project context: owns the one project-wide container of the run and
// registers it with ContainerLocator while it lives.

#include "platform/di/context.h"

namespace platform {

class ProjectContext : public Context {
 public:
  // Throws std::logic_error when another project context is alive.
  ProjectContext();
  // Scene contexts should end first; they keep the container alive.
  ~ProjectContext() = default;
};

}  // namespace platform
