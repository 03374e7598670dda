#pragma once
// Binds the game-data reader's services, its tables and its signals.

#include "platform/di/installer.h"

namespace corbelin {

class BlueprintServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
