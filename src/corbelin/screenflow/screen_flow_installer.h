#pragma once
// Binds the scene director, the screen manager and the screen signals for
// the whole app.

#include "platform/di/installer.h"

namespace corbelin {

class ScreenFlowInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
