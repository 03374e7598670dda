#pragma once
// Runs the ad, analytics and remote-configuration installers of the service
// layer and binds the three configuration assets they and the template read.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneThirdPartyInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
