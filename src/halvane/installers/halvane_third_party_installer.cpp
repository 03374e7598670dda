/*
 * Binds the settings assets, installs the ad, analytics and remote-config services, and then
 * connects the analytics event factories to the trackers. The order matters at the end:
 * BindAnalyticEventFactories creates the factories during the install, so what they depend on has
 * to be bound by then.
 */
#include "halvane/installers/halvane_third_party_installer.h"

#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/ads/ad_service_installer.h"
#include "corbelin_services/analytics/analytic_services_installer.h"
#include "corbelin_services/configs/remote_config_setting.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "corbelin_services/remote_config/firebase_remote_config_installer.h"
#include "corbelin_services/analytics/trackers/analytics_event_customization_config.h"
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"
#include "halvane/analytics/base_analytic_event_factory.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "platform/di/di_container.h"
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
  // The settings are bound ahead of the installers below, so that these can already resolve them
  // while they run.
  container.Bind<corbelin::RemoteConfigSetting>()
      .FromFactory(platform::FromResource{std::string(corbelin::RemoteConfigSetting::ResourcePath)})
      .AsSingle();
  container.Bind<GameFeaturesSetting>()
      .FromFactory(platform::FromResource{std::string(GameFeaturesSetting::ResourcePath)})
      .AsSingle();
  Install<corbelin::AdServiceInstaller>();
  Install<corbelin::AnalyticServicesInstaller>();
  Install<corbelin::FirebaseRemoteConfigInstaller>();
  BindAnalyticEventFactories(container);
}

void BindAnalyticEventFactories(platform::DiContainer& container) {
  // Has to come before ResolveAll, which finds only factories that are bound by then.
  for (const auto& factory : AnalyticEventFactoryFamily::Members()) factory.bindInterfacesAndSelf(container);
  // The first factory's tables customize the two trackers (made at once, so
  // the trackers get them when they are built).
  const std::vector<std::shared_ptr<IAnalyticEventFactory>> factories =
      container.ResolveAll<IAnalyticEventFactory>();
  // Without a factory there are no tables to offer, and neither tracker gets a customization from
  // here.
  if (factories.empty()) return;
  const std::shared_ptr<IAnalyticEventFactory>& first = factories.front();
  // Both bindings have the same type and are told apart by the class that receives them: the
  // Firebase tracker gets this one and the AppsFlyer tracker the next. Without the
  // WhenInjectedInto conditions, a request for the type would match both. Neither binding answers
  // a request from another class.
  container.Bind<corbelin::AnalyticsEventCustomizationConfig>()
      .FromInstance(first->FireBaseAnalyticsEventCustomizationConfig())
      .WhenInjectedInto<corbelin::FirebaseAnalyticTracker>();
  container.Bind<corbelin::AnalyticsEventCustomizationConfig>()
      .FromInstance(first->AppsFlyerAnalyticsEventCustomizationConfig())
      .WhenInjectedInto<corbelin::AppsflyerTracker>();
}

}  // namespace halvane
