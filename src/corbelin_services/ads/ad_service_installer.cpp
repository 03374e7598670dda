/*
 * Decides from the configured network switches which implementation stands behind each ad
 * contract. InstallBindings settles the main service first, then the backfill source, then the
 * helpers that need at least one network, and last the signals. Some steps ask the container what
 * is already bound, so moving a binding above or below such a check can change the outcome.
 */
#include "corbelin_services/ads/ad_service_installer.h"

#include <utility>

#include "corbelin/utilities/container/container_utils.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/admob/admob_ad_service.h"
#include "corbelin_services/ads/admob/admob_wrapper.h"
#include "corbelin_services/ads/applovin/applovin_ads_installer.h"
#include "corbelin_services/ads/consent/consent_information.h"
#include "corbelin_services/ads/i_ad_revenue_tracker.h"
#include "corbelin_services/ads/no_ad_services.h"
#include "corbelin_services/ads/preload_ad_service.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace corbelin {
namespace {

// The list argument only carries the types; the comma fold declares them from left to right, which
// keeps the order of the list.
template <class... Signals>
void DeclareAll(platform::SignalBus& bus, AdSignalList<Signals...>) {
  (bus.DeclareSignal<Signals>(), ...);
}

// Returns the instance it is given, so that FromResolveGetter can serve several contracts from the
// one bound NoAdServices.
NoAdServices& Same(NoAdServices& services) { return services; }

template <class Sdk>
void BindSdkUnlessBound(platform::DiContainer& container) {
  if (!container.HasBinding<Sdk>()) container.Bind<Sdk>().AsSingle();
}

}  // namespace

void AdServiceInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<AdServicesConfig>().AsCached();
  container.BindInterfacesAndSelfTo<MiscConfig>().AsCached();

  // Without a chosen config both switches are false, and the ad contracts fall to NoAdServices.
  const auto config = ChosenThirdParties(container);
  const bool appLovin = config && config->AdSettings().EnableAppLovin();
  const bool adMob = config && config->AdSettings().EnableAdMob();

  bool noAdServicesBound = false;
  // Binds NoAdServices on the first call only: exchange returns the old flag and sets it. With
  // both networks off, the main-service step and the backfill step both call this, and the second
  // call must not bind the type again.
  auto bindNoAdServices = [&] {
    if (!std::exchange(noAdServicesBound, true)) container.Bind<NoAdServices>().AsCached();
  };

  if (appLovin) {
    BindSdkUnlessBound<platform::sdk::MediationSdk>(container);
    Install<ApplovinAdsInstaller>();
  } else {
    bindNoAdServices();
    container.Bind<IAdServices>().To<NoAdServices>().FromResolveGetter<NoAdServices>(&Same).AsCached();
    if (!adMob) {
      container.Bind<IMRECAdService, IAOAAdService, IAdLoadService>()
          .To<NoAdServices>()
          .FromResolveGetter<NoAdServices>(&Same)
          .AsCached();
    }
  }
  if (adMob) {
    BindSdkUnlessBound<platform::sdk::MobileAdsSdk>(container);
    container.BindInterfacesAndSelfTo<AdMobWrapper>().AsCached().NonLazy();
  }
  // Asked before this installer binds a backfill source of its own. If one is found,
  // AdMobAdService is not bound here at all, even with adMob on.
  if (!container.HasBinding<IBackFillAdsService>()) {
    if (adMob) {
      container.Bind<platform::IInitializable, ICollapsibleBannerAd, IAdLoadService, IBackFillAdsService>()
          .To<AdMobAdService>()
          .AsCached();
    } else {
      bindNoAdServices();
      container.Bind<ICollapsibleBannerAd, IBackFillAdsService>()
          .To<NoAdServices>()
          .FromResolveGetter<NoAdServices>(&Same)
          .AsCached();
    }
  }
  if (appLovin || adMob) {
    container.BindInterfacesAndSelfTo<PreloadAdService>().AsCached().NonLazy();
    if (appLovin) ContainerUtils::BindAllTypeDriveFrom<IAdRevenueTracker>(container);
    BindSdkUnlessBound<platform::sdk::ConsentSdk>(container);
    Install<ConsentInformationInstaller>();
  }

  // The bus must already be bound, since it is resolved during installation rather than injected
  // later.
  auto bus = container.Resolve<platform::SignalBus>();
  DeclareAll(*bus, AdSignalTypes{});
  bus->DeclareSignal<AppStateChangeSignal>();
}

}  // namespace corbelin
