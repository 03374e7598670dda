/*
 * Registers the pause and quit watcher with the container, together with the three signals it
 * fires on the bus.
 */
#include "corbelin/utilities/application/application_service_installer.h"

#include "corbelin/utilities/application/minimize_app_service.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/glue/binding_sources.h"

namespace corbelin {

void ApplicationServiceInstaller::InstallBindings() {
  auto& container = Container();
  // Eager because the service subscribes to the platform's events in its Awake, whether or not
  // another class injects it.
  container.Bind<MinimizeAppService>()
      .FromFactory(platform::NewComponentOnNewGameObject{})
      .AsSingle()
      .NonLazy();
  platform::DeclareSignal<ApplicationPauseSignal>(container);
  platform::DeclareSignal<ApplicationQuitSignal>(container);
  platform::DeclareSignal<UpdateTimeAfterFocusSignal>(container);
}

}  // namespace corbelin
