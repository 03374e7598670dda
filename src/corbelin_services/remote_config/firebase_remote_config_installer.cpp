/*
 * Binds one implementation of IRemoteConfig, chosen once at install time, so ThirdPartiesConfig
 * has to be bound before this runs.
 */
#include "corbelin_services/remote_config/firebase_remote_config_installer.h"

#include "corbelin_services/configs/third_parties_config.h"
#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "corbelin_services/remote_config/firebase_remote_config_mobile.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"

namespace corbelin {

void FirebaseRemoteConfigInstaller::InstallBindings() {
  auto& container = Container();
  const auto config = ChosenThirdParties(container);
  if (!config || !config->UsesThirdPartyServices()) {
    container.Bind<IRemoteConfig>().To<FirebaseRemoteConfigDummyManager>().AsSingle();
    return;
  }
  // Keeps an SDK binding made earlier instead of adding a second one.
  if (!container.HasBinding<platform::sdk::RemoteConfigSdk>()) {
    container.Bind<platform::sdk::RemoteConfigSdk>().AsSingle();
  }
  // Without NonLazy the component would wait for its first user, and the fetch its Start begins
  // would wait too.
  container.BindInterfacesAndSelfTo<FirebaseRemoteConfigMobile>()
      .FromFactory(platform::NewComponentOnNewGameObject{})
      .AsCached()
      .NonLazy();
}

}  // namespace corbelin
