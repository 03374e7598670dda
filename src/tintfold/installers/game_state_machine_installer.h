#pragma once
// The coloring state machine (one, made eagerly, under its interfaces and
// itself) and every coloring state of GameStates, given to the machine only.

#include "platform/di/installer.h"

namespace tintfold {

class GameStateMachineInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace tintfold
