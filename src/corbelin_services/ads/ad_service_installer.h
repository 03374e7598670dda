#pragma once
// Binds the ad services on the project container and declares the ad
// signals. In this build the network behind every ad contract is
// NoAdServices. Needs the signal bus bound.
//
// Bindings, in order:
// - AdServicesConfig, to itself, one cached instance;
// - NoAdServices, to itself and to IAdServices, IMRECAdService,
//   IAOAAdService and IAdLoadService, one cached instance;
// - the same instance to ICollapsibleBannerAd and IBackFillAdsService, only
//   when the container has no IBackFillAdsService binding yet (an existing
//   backfill source is kept, and then so is the collapsible banner's);
// - the signals of AdSignalTypes in their order, then AppStateChangeSignal.

#include "platform/di/installer.h"

namespace corbelin {

class AdServiceInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
