#pragma once
// The template's root installer: the frame rate, the break-ads helper, the
// signals, the services, the player data, the outside services, the
// analytics handler and the ad wrapper, notifications and the store rating,
// in a fixed order; last the app-tracking and input-lock services, made at
// start-up. Runs on the project container after the foundation installer
// and the UI event system; the asset catalog holds the template's objects
// (RegisterTemplateServiceAssets).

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
