#pragma once
// The room side of home decoration: the controller, made at start-up, and
// the room's decoration view found in the scene (inactive objects
// included), given to the controller only.

#include "platform/di/installer.h"

namespace pellucor {

class HomeDecorationInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
