#include "pellucor/installers/zephly_project_context.h"

#include <memory>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin_services/service_types.h"
#include "halvane/installers/halvane_installer.h"
#include "pellucor/blueprints/color_converter.h"
#include "pellucor/blueprints/game_blueprints.h"
#include "pellucor/installers/user_local_data_installer.h"
#include "pellucor/main/systems/level/counter_system.h"
#include "pellucor/models/user_data/game_local_data.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/glue/binding_sources.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

namespace pellucor {

void ZephlyProjectContext::InstallBindings() {
  auto& container = Container();
  BindSignal();
  // Colour cells ("DailyRewardCustomViewData") are read through this one.
  corbelin::blueprint::TypeConverterCache::Shared().AddConverter<platform::Color>(
      std::make_shared<ColorConverter>());
  Install<corbelin::CorbelinInstaller>();
  Install<UserLocalDataInstaller>();
  container.Bind<platform::EventSystem>()
      .FromFactory(platform::ComponentOnNewTemplateInstance{kEventSystemTemplateKey})
      .AsCached()
      .NonLazy();
  Install<halvane::HalvaneInstaller>();
  container.Bind<CounterSystem>().AsSingle().NonLazy();
  container.Bind<LocalizationSystem>().AsSingle();
}

void RegisterGameTypes() {
  corbelin::RegisterFoundationTypes();
  corbelin::RegisterServiceTypes();
  halvane::RegisterTemplateTypes();
  RegisterGameLocalData();
  RegisterGameBlueprints();
}

void RegisterGameAssets(platform::AssetSystem& assets) {
  corbelin::RegisterFoundationAssets(assets);
  assets.RegisterObjectBuilder(kEventSystemTemplateKey, []() -> platform::GameObject& {
    platform::GameObject& root = platform::GameObject::CreateTemplate(kEventSystemTemplateKey);
    root.AddComponent<platform::EventSystem>();
    return root;
  });
}

}  // namespace pellucor
