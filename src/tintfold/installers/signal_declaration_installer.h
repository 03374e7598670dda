#pragma once
// Declares the coloring signals on the scene container's bus; installed
// first by the coloring scene's installer.

#include "platform/di/installer.h"

namespace tintfold {

class SignalDeclarationInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace tintfold
