#pragma once
// Binds every player-data record (a template record only for injection into
// its controller), the user-data manager and every data controller.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneLocalDataInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
