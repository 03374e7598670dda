#pragma once
// The DIY cooking context of the main scene: its run data and its pouring.

#include "platform/di/installer.h"

namespace pellucor {

class DIYContextInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
