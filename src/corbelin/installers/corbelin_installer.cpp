/*
 * Wires the framework's services into a dependency-injection container and registers its data
 * types and assets. The two Register functions are separate from InstallBindings, which calls
 * neither, so start-up code has to run them itself. InstallBindings binds the shared services
 * first and then runs the nested installers for blueprints, screen flow, application services and
 * queued actions.
 */
#include "corbelin/installers/corbelin_installer.h"

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/audio_service.h"
#include "corbelin/audio/foundation_audio_assets.h"
#include "corbelin/blueprint/archive/blueprint_info_data.h"
#include "corbelin/blueprint/blueprint_services_installer.h"
#include "corbelin/blueprint/blueprint_tables.h"
#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/models/player_state.h"
#include "corbelin/utilities/fps/fps.h"
#include "corbelin/models/sound_setting.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/screenflow/common_screen/screen_flow_assets.h"
#include "corbelin/screenflow/game_queue_action_installer.h"
#include "corbelin/screenflow/screen_flow_installer.h"
#include "corbelin/screenflow/utilities/load_image_helper.h"
#include "corbelin/utilities/application/application_service_installer.h"
#include "corbelin/utilities/user_data/local_data_family.h"
#include "corbelin/utilities/log/log_service.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/glue/binding_sources.h"
#include "platform/json/json_type_registry.h"

namespace corbelin {

void RegisterFoundationTypes() {
  LocalDataFamily::Add<SoundSetting>();
  LocalDataFamily::Add<blueprint::BlueprintInfoData>();
  // Registered in the IGameConfig registry, so the concrete type is tied to that interface's
  // family.
  platform::JsonTypeRegistry<IGameConfig>::Instance().Register<blueprint::BlueprintConfig>();
  blueprint::BlueprintTableFamily::AddList<blueprint::CorbelinBlueprintTables>();
}

// Unlike the type registration, this works on the asset system passed in, so it has to be called
// for each one that should offer these assets.
void RegisterFoundationAssets(platform::AssetSystem& assets) {
  RegisterFoundationAudioAssets(assets);
  RegisterScreenFlowAssets(assets);
}

void CorbelinInstaller::InstallBindings() {
  auto& container = Container();
  // Comes before the DeclareSignal call below, so the signal is declared in a container that
  // already has its bus installed.
  Install<platform::SignalBusInstaller>();
  container.Bind<VardoConfig>()
      .FromFactory(platform::FromResource{std::string(VardoConfig::kResourcePath)})
      .AsSingle()
      .NonLazy();
  // Consumers must ask for IGameAssets; GameAssets is not bound here under its own type.
  container.Bind<IGameAssets>().To<GameAssets>().AsCached();
  container.Bind<ObjectPoolManager>().AsCached().NonLazy();
  // Bound to its interfaces only: the audio contract and the start-up and
  // disposal hooks.
  container.BindInterfacesTo<AudioService>().AsCached().NonLazy();
  container.Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
  container.Bind<IHandleUserDataServices>().To<HandleLocalUserDataServices>().AsCached();
  platform::DeclareSignal<UserDataLoadedSignal>(container);
  container.Bind<PlayerState>().AsCached();
  // Fps is a component, so it needs a game object to live on. NonLazy creates it even if nothing
  // ever asks for it.
  container.Bind<Fps>()
      .FromFactory(platform::NewComponentOnNewGameObject{})
      .AsCached()
      .NonLazy();
  container.Bind<LoadImageHelper>().AsCached();
  // The nested installers run after the direct bindings, so the assets, pools and user-data signal
  // are already in place when each of them starts.
  Install<BlueprintServicesInstaller>();
  Install<ScreenFlowInstaller>();
  Install<ApplicationServiceInstaller>();
  Install<GameQueueActionInstaller>();
}

}  // namespace corbelin
