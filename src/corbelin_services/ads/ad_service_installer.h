#pragma once
// Binds the ad services on the project container and declares the ad
// signals. Needs the signal bus; the networks run when ThirdPartiesConfig
// enables them (see third_parties_config.h).
//
// Bindings, in order:
// - AdServicesConfig and MiscConfig, each to its contracts and itself, one
//   cached instance;
// - with the mediation network on (enableAppLovin): AppLovinAdsWrapper as
//   IAdServices, IMRECAdService, IAdLoadService and IAOAAdService;
// - with the mobile-ads network on (enableAdMob): AdMobWrapper as
//   IAOAAdService and IMRECAdService, created at start-up; and, only when
//   the container has no IBackFillAdsService binding yet, AdMobAdService as
//   ICollapsibleBannerAd, IAdLoadService and IBackFillAdsService;
// - NoAdServices for every ad contract that no enabled network serves (an
//   existing backfill source is kept, and then so is the collapsible
//   banner's);
// - with a network on: PreloadAdService (created at start-up), the revenue
//   trackers of the mediation network and the consent request; the SDKs
//   that are not bound yet (tests bind scripted ones first);
// - the signals of AdSignalTypes in their order, then AppStateChangeSignal.

#include "platform/di/installer.h"

namespace corbelin {

class AdServiceInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
