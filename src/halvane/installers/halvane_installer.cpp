/*
 * Sets up the template in two stages. RegisterTemplateTypes first fills static families with the
 * template's record, table and analytics factory classes. HalvaneInstaller then binds helpers,
 * runs the smaller installers one after another on its container, and ends with three services
 * that are created without waiting for a request.
 */
#include "halvane/installers/halvane_installer.h"

#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "halvane/analytics/base_analytic_event_factory.h"
#include "halvane/analytics/orvik_analytic_event_factory.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/daily_reward/halvane_daily_reward_installer.h"
#include "halvane/daily_reward/halvane_daily_reward_service.h"
#include "halvane/high_score/halvane_high_score_installer.h"
#include "halvane/installers/halvane_ads_installer.h"
#include "halvane/installers/halvane_declare_signal_installer.h"
#include "halvane/installers/halvane_local_data_installer.h"
#include "halvane/installers/halvane_services_installer.h"
#include "halvane/installers/halvane_third_party_installer.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/notification/notification_installer.h"
#include "halvane/scenes/collection/item_collection_presenters.h"
#include "halvane/ui/effects/halvane_animation_helper.h"
#include "halvane/services/ads/app_tracking_services.h"
#include "halvane/services/ads/break_ads/break_ads_view_helper.h"
#include "halvane/services/ads/lock_input_service.h"
#include "halvane/services/store_rating/store_rating_service_installer.h"
#include "platform/di/di_container.h"
#include "platform/loop/frame_loop.h"

namespace halvane {

void RegisterTemplateTypes() {
  RegisterTemplateLocalData();
  corbelin::blueprint::BlueprintTableFamily::AddList<HalvaneBlueprintTables>();
  // BindAnalyticEventFactories walks this family once, during the install, so a factory added
  // later is not bound.
  AnalyticEventFactoryFamily::Add<OrvikAnalyticEventFactory>();
}

void HalvaneInstaller::InstallBindings() {
  auto& container = Container();
  // Current gives null when there is no frame loop, and the frame rate is then left alone.
  if (auto* loop = platform::FrameLoop::Current()) loop->SetTargetFrameRate(60);
  container.Bind<HalvaneAnimationHelper>().AsCached();
  container.Bind<HalvaneCollectionItemViewHelper>().AsCached();
  container.Bind<BreakAdsViewHelper>().AsCached();
  Install<HalvaneDailyRewardInstaller>();
  Install<HalvaneDeclareSignalInstaller>();
  Install<HalvaneServicesInstaller>();
  Install<HalvaneHighScoreInstaller>();
  // This installer resolves the log service while it runs, so that service must be bound before
  // this point.
  Install<HalvaneLocalDataInstaller>();
  Install<HalvaneThirdPartyInstaller>();
  Install<HalvaneAdsInstaller>();
  Install<NotificationInstaller>();
  Install<StoreRatingServiceInstaller>();
  // NonLazy makes the container build these three even if nothing asks for them, and AsCached
  // keeps one instance of each for later requests.
  container.BindInterfacesAndSelfTo<AppTrackingServices>().AsCached().NonLazy();
  container.BindInterfacesAndSelfTo<LockInputService>().AsCached().NonLazy();
  container.BindInterfacesAndSelfTo<HalvaneDailyRewardService>().AsCached().NonLazy();
}

}  // namespace halvane
