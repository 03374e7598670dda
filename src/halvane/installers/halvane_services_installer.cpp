/*
 * Binds the template's services, each as one shared instance. Those marked NonLazy are built at
 * start-up even if no class asks for them; the others wait until something needs them.
 */
#include "halvane/installers/halvane_services_installer.h"

#include "halvane/extension/game_asset_util.h"
#include "halvane/scenes/features_config/halvane_feature_config.h"
#include "halvane/services/ads/halvane_handle_sound_when_open_ads_services.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "halvane/services/halvane_screen_show_services.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/services/internet_service.h"
#include "halvane/services/toast/toast_controller.h"
#include "halvane/services/vibration/halvane_vibration_service.h"
#include "halvane/ui/effects/halvane_vfx_spawn_service.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"

namespace halvane {

void HalvaneServicesInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<HalvaneFeatureConfig>().AsSingle().NonLazy();
  container.Bind<HalvaneSoundServices>().AsCached();
  container.BindInterfacesAndSelfTo<InternetService>().AsCached().NonLazy();
  container.BindInterfacesAndSelfTo<HalvaneScreenShowServices>().AsCached();
  // Binds each hook class registered in the family at this moment, so registration has to come
  // before the install.
  for (const auto& hook : ScreenShowFamily::Members()) hook.bindInterfacesAndSelf(container);
  container.Bind<HalvaneFlyingAnimationController>().AsCached().NonLazy();
  container.Bind<GameAssetUtil>().AsCached();
  // Callers get the vibration service through IVibrationService; this binding does not offer the
  // concrete class.
  container.Bind<IVibrationService>().To<HalvaneVibrationService>().AsCached();
  // NonLazy matters for a service that works in the background: without it, the object would not
  // exist until some class asked for it.
  container.Bind<HalvaneHandleSoundWhenOpenAdsServices>().AsCached().NonLazy();
  container.Bind<HalvaneVFXSpawnService>().AsCached().NonLazy();
  // The toast is a component on a copy of a template, hence the factory. NonLazy makes that copy
  // at start-up and not at the first request.
  container.Bind<ToastController>()
      .FromFactory(platform::ComponentOnNewTemplateInstance{ToastController::kTemplateKey})
      .AsCached()
      .NonLazy();
}

}  // namespace halvane
