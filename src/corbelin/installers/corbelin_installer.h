#pragma once
// Registers every foundation service in the project container, in a fixed
// order; the services marked eager are created when installation finishes,
// in that order. The engine's preference store (platform::PreferenceStore)
// must already be bound.

#include "platform/di/installer.h"

namespace corbelin {

class CorbelinInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

// Registers the foundation's configuration-entry and record classes; runs
// once before any configuration asset or player data is read.
void RegisterFoundationTypes();

}  // namespace corbelin
