#include "corbelin_services/ads/ad_service_installer.h"

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/no_ad_services.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "platform/di/signal_bus.h"

namespace corbelin {
namespace {

template <class... Signals>
void DeclareAll(platform::SignalBus& bus, AdSignalList<Signals...>) {
  (bus.DeclareSignal<Signals>(), ...);
}

NoAdServices& Same(NoAdServices& services) { return services; }

}  // namespace

void AdServiceInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<AdServicesConfig>().AsCached();

  container.Bind<NoAdServices>().AsCached();
  container.Bind<IAdServices, IMRECAdService, IAOAAdService, IAdLoadService>()
      .To<NoAdServices>()
      .FromResolveGetter<NoAdServices>(&Same)
      .AsCached();
  if (!container.HasBinding<IBackFillAdsService>()) {
    container.Bind<ICollapsibleBannerAd, IBackFillAdsService>()
        .To<NoAdServices>()
        .FromResolveGetter<NoAdServices>(&Same)
        .AsCached();
  }

  auto bus = container.Resolve<platform::SignalBus>();
  DeclareAll(*bus, AdSignalTypes{});
  bus->DeclareSignal<AppStateChangeSignal>();
}

}  // namespace corbelin
