#pragma once
// The template's root installer: the frame rate, the signals, the services,
// the player data and the outside services, in a fixed order. Runs on the
// project container after the foundation installer.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

// Registers the template's record and table classes; runs once before any
// player data or game data is read.
void RegisterTemplateTypes();

}  // namespace halvane
