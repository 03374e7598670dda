/*
 * Registers AppLovinAdsWrapper as one cached binding, so its contracts all resolve to the same
 * instance.
 */
#include "corbelin_services/ads/applovin/applovin_ads_installer.h"

#include "corbelin_services/ads/applovin/applovin_ads_wrapper.h"
#include "platform/di/di_container.h"

namespace corbelin {

void ApplovinAdsInstaller::InstallBindings() { Container().BindInterfacesAndSelfTo<AppLovinAdsWrapper>().AsCached(); }

}  // namespace corbelin
