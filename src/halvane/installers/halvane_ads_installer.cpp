/*
 * Binds the ad and analytics classes for the app, leaving their creation to the container.
 */
#include "halvane/installers/halvane_ads_installer.h"

#include "halvane/analytics/halvane_analytic_handler.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "platform/di/di_container.h"

namespace halvane {

void HalvaneAdsInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<HalvaneAnalyticHandler>().AsCached();
  container.BindInterfacesAndSelfTo<HalvaneAdServiceWrapper>().AsCached();
  // Bound by the interface alone, so this binding does not answer a request for LoadingScreenAds
  // itself.
  container.Bind<ILoadingScreenAds>().To<LoadingScreenAds>().AsCached();
}

}  // namespace halvane
