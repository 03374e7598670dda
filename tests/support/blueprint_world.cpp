/*
 * Builds a container with the blueprint services over a given config, and writes the CSV tables
 * for them to load. A test or benchmark writes its tables under a resource folder and resolves the
 * services from the finished container.
 */
#include "support/blueprint_world.h"

#include <fstream>
#include <utility>

#include "corbelin/blueprint/blueprint_services_installer.h"
#include "corbelin/models/vardo_config.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"

namespace test_support {

std::shared_ptr<platform::DiContainer> MakeBlueprintContainer(corbelin::blueprint::BlueprintConfig config,
                                                              std::shared_ptr<corbelin::ILogService> log,
                                                              std::shared_ptr<platform::PreferenceStore> prefs) {
  auto vardo = std::make_shared<corbelin::VardoConfig>();
  config.persistentDataPath.clear();  // the installer fills it in
  vardo->gameConfigs.push_back(std::make_shared<corbelin::blueprint::BlueprintConfig>(std::move(config)));
  // Refreshed only once the config is in the list, so that the refresh can see it.
  vardo->RefreshData();
  auto container = std::make_shared<platform::DiContainer>();
  container->Install<platform::SignalBusInstaller>();
  container->Bind<corbelin::VardoConfig>().FromInstance(vardo).AsSingle();
  container->Bind<corbelin::ILogService>().FromInstance(std::move(log)).AsSingle();
  container->Bind<platform::PreferenceStore>().FromInstance(std::move(prefs)).AsSingle();
  container->Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
  container->Install<corbelin::BlueprintServicesInstaller>();
  container->FinishInstall();
  return container;
}

void WriteBlueprintResource(const std::filesystem::path& root, const std::string& dataPath, const std::string& csv) {
  const std::filesystem::path file = root / "BlueprintData" / (dataPath + ".csv");
  // An output stream does not create folders: for "DIY/Steps" the folder BlueprintData/DIY must
  // exist before the file is opened.
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps the line ends as given. The temporary stream is flushed and closed at the
  // end of the statement, so the file can be read on return.
  std::ofstream(file, std::ios::binary) << csv;
}

}  // namespace test_support
