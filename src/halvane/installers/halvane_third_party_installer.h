#pragma once
// Runs the ad, analytics and remote-configuration installers of the service
// layer, binds the three configuration assets they and the template read,
// and binds the analytics event factories.

#include "platform/di/installer.h"

namespace halvane {

// Binds every factory of AnalyticEventFactoryFamily (interfaces and self,
// made at once) and hands the first one's customization tables to the two
// trackers: its events-back-end table to FirebaseAnalyticTracker, its
// attribution table to AppsflyerTracker.
void BindAnalyticEventFactories(platform::DiContainer& container);

class HalvaneThirdPartyInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
