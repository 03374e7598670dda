#pragma once
// The cut-scene mode's bindings in the main scene: the dialog system, the
// cut-scene state machine and its states. The level loader and the mode's
// game events are bound by the main scene with the others of their kind.

#include "platform/di/installer.h"

namespace pellucor {

class CutSceneInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace pellucor
