#pragma once
// The skin shop's scene side: the controller that dresses the shop's cat,
// made at start-up, and the shop's cat found in the scene (inactive
// objects included), given to the controller only.

#include "platform/di/installer.h"

namespace pellucor {

class SkinShopInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
