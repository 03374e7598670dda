#pragma once
// Installs the DIY cooking mode in the main scene's container: the kitchen
// found in the scene, the run data and the state machine (made at scene
// start, so the machine hears the first start request), the states for the
// machine, and the pour, mix and interstitial helpers (made on first use).

#include "platform/di/installer.h"

namespace pellucor {

class DIYContextInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
