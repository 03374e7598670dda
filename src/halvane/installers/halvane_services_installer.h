#pragma once
// Binds the template's services: feature switches, sound, internet, the
// screen-show hooks, the flying reward, vibration, the sound pause around
// full-screen ads and the toast (a copy of the toast template, which the
// asset catalog must hold: RegisterTemplateServiceAssets).

#include "platform/di/installer.h"

namespace halvane {

class HalvaneServicesInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
