#pragma once
// Binds MinimizeAppService on its own scene object (single, eager) and
// declares the pause, quit and resume signals.

#include "platform/di/installer.h"

namespace corbelin {

class ApplicationServiceInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
