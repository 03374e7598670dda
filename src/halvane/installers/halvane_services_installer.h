#pragma once
// Binds the template's services. Only the services that exist so far are
// bound; the others join this installer as they are built.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
