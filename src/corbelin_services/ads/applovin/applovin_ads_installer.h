#pragma once
// Binds AppLovinAdsWrapper to all its contracts and itself, one cached
// instance (created at the latest when the container runs its start-up
// hooks). The mediation SDK must be bound.

#include "platform/di/installer.h"

namespace corbelin {

class ApplovinAdsInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
