#include "halvane/installers/halvane_installer.h"

#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "halvane/ads/halvane_ad_service_wrapper.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/daily_reward/halvane_daily_reward_installer.h"
#include "halvane/daily_reward/halvane_daily_reward_service.h"
#include "halvane/installers/halvane_declare_signal_installer.h"
#include "halvane/installers/halvane_local_data_installer.h"
#include "halvane/installers/halvane_services_installer.h"
#include "halvane/installers/halvane_third_party_installer.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/notification/notification_installer.h"
#include "platform/loop/frame_loop.h"

namespace halvane {

void RegisterTemplateTypes() {
  RegisterTemplateLocalData();
  corbelin::blueprint::BlueprintTableFamily::AddList<HalvaneBlueprintTables>();
}

void HalvaneInstaller::InstallBindings() {
  auto& container = Container();
  if (auto* loop = platform::FrameLoop::Current()) loop->SetTargetFrameRate(60);
  Install<HalvaneDailyRewardInstaller>();
  Install<HalvaneDeclareSignalInstaller>();
  Install<HalvaneServicesInstaller>();
  Install<HalvaneLocalDataInstaller>();
  Install<HalvaneThirdPartyInstaller>();
  container.Bind<HalvaneAdServiceWrapper>().AsSingle();
  Install<NotificationInstaller>();
  container.BindInterfacesAndSelfTo<HalvaneDailyRewardService>().AsCached().NonLazy();
}

}  // namespace halvane
