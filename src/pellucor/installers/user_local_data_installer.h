#pragma once
// The game's two app-wide player-data controllers and their signal. Their
// records are bound by the template's player-data installation, which runs
// later and finds every record class in the record family.

#include "platform/di/installer.h"

namespace pellucor {

class UserLocalDataInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
