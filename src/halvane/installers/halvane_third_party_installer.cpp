#include "halvane/installers/halvane_third_party_installer.h"

#include <string>

#include "corbelin_services/ads/ad_service_installer.h"
#include "corbelin_services/analytics/analytic_services_installer.h"
#include "corbelin_services/configs/remote_config_setting.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "corbelin_services/remote_config/firebase_remote_config_installer.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "platform/glue/binding_sources.h"

namespace halvane {

void HalvaneThirdPartyInstaller::InstallBindings() {
  auto& container = Container();
  // A start-up that chose another configuration (the simulated SDKs) has
  // bound it already.
  if (!container.HasBinding<corbelin::ThirdPartiesConfig>()) {
    container.Bind<corbelin::ThirdPartiesConfig>()
        .FromFactory(platform::FromResource{std::string(corbelin::ThirdPartiesConfig::ResourcePath)})
        .AsSingle();
  }
  container.Bind<corbelin::RemoteConfigSetting>()
      .FromFactory(platform::FromResource{std::string(corbelin::RemoteConfigSetting::ResourcePath)})
      .AsSingle();
  container.Bind<GameFeaturesSetting>()
      .FromFactory(platform::FromResource{std::string(GameFeaturesSetting::ResourcePath)})
      .AsSingle();
  Install<corbelin::AdServiceInstaller>();
  // What the loading screen asks of the ads, until the ad wrapper answers it.
  container.Bind<ILoadingScreenAds>().To<LoadingScreenAds>().AsCached();
  Install<corbelin::AnalyticServicesInstaller>();
  Install<corbelin::FirebaseRemoteConfigInstaller>();
}

}  // namespace halvane
