#pragma once
// Binds the remote configuration. With the third-party services on (see
// third_parties_config.h): FirebaseRemoteConfigMobile, a new component on a
// new object kept across scenes, to its contracts and itself, created at
// start-up, over the remote-configuration SDK (bound here unless it already
// is). Otherwise FirebaseRemoteConfigDummyManager: every key reads as its
// default.

#include "platform/di/installer.h"

namespace corbelin {

class FirebaseRemoteConfigInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
