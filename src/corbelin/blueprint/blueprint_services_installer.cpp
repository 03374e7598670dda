/*
 * Wires the blueprint reader into the dependency container. InstallBindings registers the
 * services, the table classes and the signals, while ConfigOf supplies the config they share. That
 * config carries the data folder the archive code writes to, taken from the preference store's
 * location when the configuration leaves it empty.
 */
#include "corbelin/blueprint/blueprint_services_installer.h"

#include <memory>

#include "corbelin/blueprint/archive/blueprint_downloader.h"
#include "corbelin/blueprint/archive/fetch_blueprint_info.h"
#include "corbelin/blueprint/archive/pre_process_blueprint_mobile.h"
#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"
#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/container/container_utils.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/storage/preference_store.h"

namespace corbelin {

namespace {

// A folder that is already configured wins. Without a preference store the path stays empty, which
// MoveBlueprintToDevice reports as std::invalid_argument.
std::shared_ptr<blueprint::BlueprintConfig> ConfigOf(platform::DiContainer& container) {
  std::shared_ptr<blueprint::BlueprintConfig> config =
      container.Resolve<VardoConfig>()->GetGameConfig<blueprint::BlueprintConfig>();
  if (!config) config = std::make_shared<blueprint::BlueprintConfig>();
  if (config->persistentDataPath.empty()) {
    if (auto store = container.TryResolve<platform::PreferenceStore>()) {
      // The folder is the one holding the store's file: "/data/prefs.json" gives "/data".
      config->persistentDataPath = store->File().parent_path().string();
    }
  }
  return config;
}

}  // namespace

void BlueprintServicesInstaller::InstallBindings() {
  using namespace blueprint;
  auto& container = Container();
  container.Bind<PreProcessBlueprintMobile>().AsCached().NonLazy();
  container.Bind<FetchBlueprintInfo>().AsCached().WhenInjectedInto<BlueprintReaderManager>();
  container.Bind<BlueprintDownloader>().AsCached().WhenInjectedInto<BlueprintReaderManager>();
  container.Bind<BlueprintReaderManager>().AsCached();
  // Caching matters here: the injected classes see one config object, with the folder ConfigOf
  // filled in.
  container.Bind<BlueprintConfig>().FromMethod(&ConfigOf).AsCached();
  // Covers the classes in the joined table list, so a new table needs no line here.
  ContainerUtils::BindAllTypeDriveFrom<IGenericBlueprintReader>(container);
  platform::DeclareSignal<LoadBlueprintDataSucceedSignal>(container);
  platform::DeclareSignal<LoadBlueprintDataProgressSignal>(container);
  platform::DeclareSignal<ReadBlueprintProgressSignal>(container);
}

}  // namespace corbelin
