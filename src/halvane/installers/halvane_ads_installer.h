#pragma once
// Binds the analytics handler and then the ad wrapper, each with its
// interfaces, one app-wide instance each (both made at start-up by the
// initialise pass), and answers the loading screen's ad questions from the
// wrapper.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneAdsInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
